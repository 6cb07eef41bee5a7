#include "app/Program.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "ferryport: %s\n", message.c_str());
  return code;
}

bool LoadReplay(const std::string& path, std::vector<ReplayStep>& steps, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read the replay file " + path;
    return false;
  }
  return ParseReplay(file, path, steps, error);
}

bool OpenPreferences(const Options& options, std::string& error) {
  std::string folder = engine::DataFolder::Resolve(options.dataDir);
  if (folder.empty()) {
    error = "no data folder for the saved preferences (use --data-dir)";
    return false;
  }
  std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(folder);
  if (!store) {
    error = "cannot open the saved preferences in " + folder;
    return false;
  }
  engine::PlayerPrefs::Install(std::move(store));
  return true;
}

// True when a window could be shown: SDL's video starts on some display.
bool DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

// When the run is over: after the frame or time limit, or with neither, after the replay
// (a headless run without any limit stops after one second).
struct StopRule {
  double seconds;
  long frames;
  bool untilReplayEnds;

  bool Reached(const engine::World& world, const ReplayPlayer& replay) const {
    const engine::WorldClocks& clocks = world.clocks();
    if (frames > 0 && clocks.frameCount >= frames) return true;
    if (seconds > 0 && clocks.unscaledTime + 1e-9 >= seconds) return true;
    return untilReplayEnds && replay.finished();
  }
};

StopRule MakeStopRule(const Options& options, bool hasReplay) {
  StopRule rule{options.seconds, options.frames, false};
  if (rule.seconds <= 0 && rule.frames <= 0) {
    if (hasReplay) {
      rule.untilReplayEnds = true;
    } else if (options.headless) {
      rule.seconds = 1.0;
    }
  }
  return rule;
}

}  // namespace

int Run(int argc, const char* const* argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Fail(kExitBadInput, error);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return kExitOk;
  }
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) {
    return Fail(kExitBadInput, "cannot write the log file " + options.logFile);
  }
  std::vector<ReplayStep> steps;
  if (!options.replay.empty() && !LoadReplay(options.replay, steps, error)) {
    return Fail(kExitBadInput, error);
  }
  if (!options.headless && !DisplayAvailable()) {
    return Fail(kExitFailure, "no display to open a window on; try --headless");
  }
  if (options.hasSeed) engine::Random::InitState(options.seed);
  if (!OpenPreferences(options, error)) return Fail(kExitFailure, error);

  double fixedDt = options.fixedDt > 0 ? options.fixedDt : 1.0 / 60.0;
  engine::World world(std::make_unique<engine::FixedClock>(fixedDt));
  ReplayPlayer replay(std::move(steps), options.height, nullptr, nullptr);
  StopRule stop = MakeStopRule(options, !options.replay.empty());
  int code = kExitOk;
  while (!stop.Reached(world, replay)) {
    if (!replay.BeforeFrame(fixedDt, error)) {
      code = Fail(kExitBadInput, error);
      break;
    }
    world.Step();
  }
  world.Quit();
  engine::Debug::Log("ferryport: ran " + std::to_string(world.clocks().frameCount) + " frames");
  if (!options.dump.empty() && !WriteStateDump(world, options.dump, error)) {
    code = Fail(kExitBadInput, error);
  }
  return code;
}

}  // namespace app
