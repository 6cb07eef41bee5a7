#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

bool ParseNumber(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && std::isfinite(value);
}

bool ParseWhole(std::string_view text, long& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

}  // namespace

std::string UsageText() {
  return "Usage: ferryport [options]\n"
         "  --data-dir DIR        folder for saved preferences (default: the player's data "
         "folder)\n"
         "  --headless            run without a window or graphics\n"
         "  --seconds S           stop after S seconds of play\n"
         "  --frames N            stop after N frames\n"
         "  --until-level-shown   stop after the first frame that shows the level (start-up "
         "timing)\n"
         "  --fixed-dt DT         use a fixed frame time of DT seconds (headless default 1/60)\n"
         "  --seed N              seed of the random source\n"
         "  --width W --height H  window or screen size in pixels (default 540x960)\n"
         "  --screenshot FILE     write the last frame as a PNG\n"
         "  --replay FILE         play input lines from FILE\n"
         "  --dump FILE           write the game state as JSON at the end\n"
         "  --log FILE            copy the debug log to FILE\n"
         "  --debug               enable the debug keys and overlay\n"
         "  --help                show this text\n";
}

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--debug") {
      options.debug = true;
    } else if (flag == "--until-level-shown") {
      options.untilLevelShown = true;
    } else if (flag == "--data-dir") {
      if (!value(options.dataDir)) return false;
    } else if (flag == "--screenshot") {
      if (!value(options.screenshot)) return false;
    } else if (flag == "--replay") {
      if (!value(options.replay)) return false;
    } else if (flag == "--dump") {
      if (!value(options.dump)) return false;
    } else if (flag == "--log") {
      if (!value(options.logFile)) return false;
    } else if (flag == "--seconds" || flag == "--fixed-dt") {
      if (!value(text)) return false;
      double number = 0;
      if (!ParseNumber(text, number) || number <= 0) {
        error = std::string(flag) + " needs a positive number, not '" + text + "'";
        return false;
      }
      (flag == "--seconds" ? options.seconds : options.fixedDt) = number;
    } else if (flag == "--frames" || flag == "--seed" || flag == "--width" || flag == "--height") {
      if (!value(text)) return false;
      long number = 0;
      bool seed = flag == "--seed";
      if (!ParseWhole(text, number) || number < (seed ? 0 : 1) ||
          (!seed && flag != "--frames" && number > 16384) || (seed && number > 0xFFFFFFFFL)) {
        error = std::string(flag) + " needs a whole number in range, not '" + text + "'";
        return false;
      }
      if (flag == "--frames") options.frames = number;
      if (flag == "--width") options.width = static_cast<int>(number);
      if (flag == "--height") options.height = static_cast<int>(number);
      if (seed) {
        options.hasSeed = true;
        options.seed = static_cast<std::uint32_t>(number);
      }
    } else {
      error = "unknown option '" + std::string(flag) + "' (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace app
