#pragma once

#include <cstdint>
#include <string>

namespace app {

// What the command line asked the program to do.
struct Options {
  // Bounds of what the program accepts. A frame time is 0.1 ms to one second; a window or
  // screen is at most 8192 pixels either way (a larger one would take gigabytes of memory).
  static constexpr double kMinFixedDt = 1e-4;
  static constexpr double kMaxFixedDt = 1.0;
  static constexpr long kMaxSize = 8192;

  std::string dataDir;           // --data-dir: where saved preferences live
  std::string contentDir;        // --content-dir: the game's content folder
  bool headless = false;         // --headless: no window, no GL
  double seconds = -1;           // --seconds: stop after this much play (unscaled seconds)
  long frames = -1;              // --frames: stop after this many frames
  bool untilLevelShown = false;  // --until-level-shown: stop once a camera has drawn the level
  double fixedDt = -1;           // --fixed-dt: frame delta for deterministic runs
  bool hasSeed = false;          // --seed given
  std::uint32_t seed = 0;        // --seed: the shared random source's seed
  int width = 540;               // --width, --height: window or headless screen size in pixels
  int height = 960;
  std::string screenshot;  // --screenshot: PNG of the last frame
  std::string replay;      // --replay: input lines to play
  std::string dump;        // --dump: JSON state written at the end
  std::string logFile;     // --log: copy of the debug log
  bool debug = false;      // --debug: debug keys and overlay
  std::string scene;       // --scene: a scene to run on its own instead of the game
  bool help = false;       // --help
};

// Reads the command line; on a bad option returns false with one clear message.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The --help text.
std::string UsageText();

}  // namespace app
