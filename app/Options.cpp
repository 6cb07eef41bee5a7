/*
 * Turns the argument list into an Options in one pass from left to right, stopping at the first
 * argument it cannot accept. A flag that is absent leaves its field at the default, and a repeated
 * one overwrites the earlier value. The two number parsers accept a text only as a whole; the
 * range checks come after them, in ParseOptions. On failure the options read so far stay written,
 * so the caller should use the error and not the struct.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

bool ParseNumber(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // Comparing with the end refuses trailing text, so "1.5s" fails instead of reading as 1.5.
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  return error == std::errc() && at == end && std::isfinite(value);
}

bool ParseWhole(std::string_view text, long& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // A number too large for a long comes back as an error from from_chars, so it is refused here
  // rather than clipped.
  return error == std::errc() && at == end;
}

}  // namespace

std::string UsageText() {
  return "Usage: ferryport [options]\n"
         "  --data-dir DIR        folder for saved preferences (default: the player's data "
         "folder)\n"
         "  --content-dir DIR     the game's content (default: the content folder beside the\n"
         "                        program or where it is installed)\n"
         "  --headless            run without a window or graphics\n"
         "  --seconds S           stop after S seconds of play\n"
         "  --frames N            stop after N frames\n"
         "  --until-level-shown   stop after the first frame that shows the level and print\n"
         "                        when it was shown (start-up timing)\n"
         "  --fixed-dt DT         use a fixed frame time of DT seconds, 0.0001 to 1 (headless\n"
         "                        default 1/60)\n"
         "  --seed N              seed of the random source\n"
         "  --width W --height H  window or screen size in pixels, at most 8192 (default "
         "540x960)\n"
         "  --screenshot FILE     write the last frame as a PNG\n"
         "  --replay FILE         play input lines from FILE\n"
         "  --dump FILE           write the game state as JSON at the end\n"
         "  --log FILE            copy the debug log to FILE\n"
         "  --debug               enable the debug keys and overlay\n"
         "  --scene NAME          run the scene NAME on its own instead of the game (a\n"
         "                        developer's demo, such as MotionDemo)\n"
         "  --help                show this text\n";
}

// --help does not end the pass: a bad option after it still makes the call fail.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    // Takes the next argument as the flag's value and moves i past it, so the loop does not read
    // it as a flag. Its look is not checked: "--dump --debug" names a file "--debug". An empty
    // value is refused because an empty string in these fields means the option was not given.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = argv[++i];
      if (out.empty()) error = std::string(flag) + " needs a value, not an empty one";
      return !out.empty();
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
    } else if (flag == "--content-dir") {
      if (!value(options.contentDir)) return false;
    } else if (flag == "--screenshot") {
      if (!value(options.screenshot)) return false;
    } else if (flag == "--replay") {
      if (!value(options.replay)) return false;
    } else if (flag == "--dump") {
      if (!value(options.dump)) return false;
    } else if (flag == "--scene") {
      if (!value(options.scene)) return false;
    } else if (flag == "--log") {
      if (!value(options.logFile)) return false;
    } else if (flag == "--seconds" || flag == "--fixed-dt") {
      if (!value(text)) return false;
      double number = 0;
      // Zero and below are refused because Run and its stop rule take only a positive value as
      // given; the default is -1.
      if (!ParseNumber(text, number) || number <= 0) {
        error = std::string(flag) + " needs a positive number, not '" + text + "'";
        return false;
      }
      if (flag == "--fixed-dt" &&
          (number < Options::kMinFixedDt || number > Options::kMaxFixedDt)) {
        error = "--fixed-dt needs a frame time from 0.0001 to 1 second, not '" + text + "'";
        return false;
      }
      (flag == "--seconds" ? options.seconds : options.fixedDt) = number;
    } else if (flag == "--frames" || flag == "--seed" || flag == "--width" || flag == "--height") {
      if (!value(text)) return false;
      long number = 0;
      bool seed = flag == "--seed";
      // The seed runs from 0 to 4294967295, the others start at 1, and only width and height have
      // the 8192 limit. Checking before the casts below matters: a seed of 4294967296 is refused
      // rather than wrapped to 0.
      if (!ParseWhole(text, number) || number < (seed ? 0 : 1) ||
          (!seed && flag != "--frames" && number > Options::kMaxSize) ||
          (seed && number > 0xFFFFFFFFL)) {
        error = std::string(flag) + " needs a whole number in range, not '" + text + "'";
        return false;
      }
      if (flag == "--frames") options.frames = number;
      if (flag == "--width") options.width = static_cast<int>(number);
      if (flag == "--height") options.height = static_cast<int>(number);
      // Zero is a valid seed, so a separate flag has to record that one was given.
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
