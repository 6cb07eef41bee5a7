#pragma once

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace engine {

// Runs a callback of the frame loop; an exception is logged as
// "Exception in <Type>.<what>: <message>" and the frame goes on.
template <class F>
void GuardCall(const char* what, const Component* component, F&& work) {
  auto log = [&](const char* message) {
    std::string line = "Exception in ";
    if (component) line += component->type().name + ".";
    line += what;
    line += ": ";
    line += message;
    Debug::Log(line);
  };
  try {
    work();
  } catch (const std::exception& error) {
    log(error.what());
  } catch (...) {
    log("unknown exception");
  }
}

}  // namespace engine
