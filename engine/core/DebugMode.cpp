/*
 * Keeps one process-wide flag that is false until Set changes it.
 */
#include "engine/core/DebugMode.h"

namespace engine {
namespace {
bool debugOn = false;
}

bool DebugMode::On() {
  return debugOn;
}

void DebugMode::Set(bool on) {
  debugOn = on;
}

}  // namespace engine
