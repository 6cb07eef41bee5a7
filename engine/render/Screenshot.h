#pragma once

#include <string>

namespace engine {

// Writes pictures of what the game drew.
class Screenshot {
 public:
  // Writes the current world's last finished frame to `path` as a PNG (rows top-down as
  // image files keep them). Returns false, with a log line naming the file, when there is no
  // frame (a headless run) or the file cannot be written.
  static bool Capture(const std::string& path);
};

}  // namespace engine
