#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace app {

// The state as the dump writes it (see WriteStateDump), for a player or a check in this
// process.
nlohmann::json StateDump(const engine::World& world);

// Writes the end-of-run state as JSON (the README gives the format): frames and time run,
// every saved preference, the loaded scenes, the objects tagged "Car", "Ship" or "Grid" with
// what their components report (Component::ReportState), the lists components add
// ("ports"), the active buttons, the live camera's index and the currencies' balances.
// False (with the reason) when the file cannot be written.
bool WriteStateDump(const engine::World& world, const std::string& path, std::string& error);

}  // namespace app
