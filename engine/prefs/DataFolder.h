#pragma once

#include <string>

namespace engine {

// Finds the player's data folder, where the saved preferences live.
class DataFolder {
 public:
  // The environment variable that names the data folder when no --data-dir is given.
  static constexpr const char* kEnvironmentVariable = "FERRYPORT_DATA_DIR";

  // The --data-dir value when not empty, else FERRYPORT_DATA_DIR when set and not empty, else
  // SDL's per-user folder for the game. Empty (with a log line) when none can be found.
  static std::string Resolve(const std::string& commandLineDir);
};

}  // namespace engine
