#pragma once

#include <string>

#include "engine/core/World.h"

namespace app {

// Writes the end-of-run state as JSON: frames and time run, every saved preference, the
// loaded scenes, and each object tagged "Car" or "Ship" with its world position and active
// flag. False (with the reason) when the file cannot be written.
bool WriteStateDump(const engine::World& world, const std::string& path, std::string& error);

}  // namespace app
