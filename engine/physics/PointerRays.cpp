/*
 * Keeps one provider for the whole program and passes screen points to it.
 */
#include "engine/physics/PointerRays.h"

#include <utility>

namespace engine {
namespace {

PointerRays::Provider& Installed() {
  // Built on first use, so it is ready even during static initialisation.
  static PointerRays::Provider provider;
  return provider;
}

}  // namespace

void PointerRays::SetProvider(Provider provider) {
  Installed() = std::move(provider);
}

bool PointerRays::HasProvider() {
  return static_cast<bool>(Installed());
}

bool PointerRays::ScreenPointToRay(Vector2 screenPixels, Ray& out) {
  const Provider& provider = Installed();
  return provider && provider(screenPixels, out);
}

}  // namespace engine
