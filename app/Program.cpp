#include "app/Program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/ActiveButtons.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/core/OutputFile.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/PublisherSdk.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"

namespace app {
namespace {

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "ferryport: %s\n", message.c_str());
  return code;
}

// Opens the replay file; a folder or a file that cannot be opened is refused before the run.
std::optional<ReplayReader> OpenReplay(const std::string& path, std::string& error) {
  if (path.empty()) return ReplayReader(std::make_unique<std::istringstream>(), "");
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "cannot read the replay file " + path + ": it is a folder";
    return std::nullopt;
  }
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) {
    error = "cannot read the replay file " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return ReplayReader(std::move(file), path);
}

// Checks that every file the run will write can be written, so a long run does not end in a
// failure that could have been known at once.
bool CheckOutputs(const Options& options, std::string& error) {
  const std::pair<const std::string*, const char*> outputs[] = {
      {&options.logFile, "log file"},
      {&options.dump, "state dump"},
      {&options.screenshot, "screenshot"}};
  for (const auto& [path, what] : outputs) {
    std::string why;
    if (path->empty() || engine::OutputFile::CheckWritable(*path, why)) continue;
    error = std::string("cannot write the ") + what + " " + why;
    return false;
  }
  return true;
}

// Installs the saved preferences. A data folder or database that cannot be used this run
// (read-only, locked, unreadable, a full disk) has been named in one log line; the game then
// plays on with its values in memory and leaves the player's file alone.
std::string OpenPreferences(const Options& options) {
  std::string folder = engine::DataFolder::Resolve(options.dataDir);
  engine::PlayerPrefs::Install(engine::PrefsStore::Open(folder));
  return folder;
}

// Starts opening the game's window on its own thread, with its OpenGL device built there in
// the new context; for a screenshot without a display, SDL's offscreen driver. The game loads
// its first scene meanwhile, and its first frame waits for the window before it is drawn.
void StartWindow(engine::Window& window, const Options& options,
                 std::unique_ptr<engine::GlDevice>& device) {
  engine::WindowOptions made;
  made.width = options.width;
  made.height = options.height;
  made.iconPath = engine::Content::FilePath("sprites/Icon.png");
  made.offscreenWhenNoDisplay = !options.screenshot.empty();
  window.StartOpening(made, [&device] { device = std::make_unique<engine::GlDevice>(); });
}

// A world point through the main camera, as pixels from the bottom left.
bool WorldToScreen(const engine::Vector3& point, engine::Vector2& pixels) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::Vector3 screen = camera->WorldToScreenPoint(point);
  if (screen.z <= 0) return false;
  pixels = engine::Vector2(screen.x, screen.y);
  return true;
}

// A content error anywhere in what the game loads ends the run at once, with the one line it
// logged: whatever would follow only comes of content that is not there. Every saved
// preference is already on disk, so nothing is lost by not unwinding the frame.
[[noreturn]] void StopAtContentError(const std::string& line) {
  std::string error;
  if (!engine::Debug::CloseLogFile(error)) {
    std::fprintf(stderr, "ferryport: cannot write the log file %s\n", error.c_str());
  }
  std::fflush(nullptr);
  std::_Exit(kExitFailure);
}

// Whether the last frame showed the level: the boot scene has no camera, so the first frame a
// camera draws shows the level.
bool LevelShown(engine::World& world) {
  return world.Service<engine::Renderer>().stats().cameras > 0;
}

// When the run is over: after the frame or time limit, or once a camera has drawn the level,
// or with none of these, after the replay (a headless run without any limit stops after one
// second).
struct StopRule {
  double seconds;
  long frames;
  bool untilLevelShown;
  bool untilReplayEnds;

  bool Reached(engine::World& world, const ReplayPlayer& replay) const {
    const engine::WorldClocks& clocks = world.clocks();
    if (frames > 0 && clocks.frameCount >= frames) return true;
    if (untilLevelShown && LevelShown(world)) return true;
    if (seconds > 0 && clocks.unscaledTime + 1e-9 >= seconds) return true;
    return untilReplayEnds && replay.finished();
  }
};

StopRule MakeStopRule(const Options& options, bool hasReplay) {
  StopRule rule{options.seconds, options.frames, options.untilLevelShown, false};
  if (rule.seconds <= 0 && rule.frames <= 0 && !rule.untilLevelShown) {
    if (hasReplay) {
      rule.untilReplayEnds = true;
    } else if (options.headless) {
      rule.seconds = 1.0;
    }
  }
  return rule;
}

// Writes what the run was asked to leave behind (the last frame unless `shot` says how its
// writing went as it was drawn, the state dump) and closes the copy of the log; kExitFailure
// when any of it could not be written.
int WriteResults(const engine::World& world, const Options& options, std::optional<bool> shot) {
  int code = kExitOk;
  if (!options.screenshot.empty() && !shot) shot = engine::Screenshot::Capture(options.screenshot);
  // The screenshot's own log line says why it could not be written.
  if (shot && !*shot) code = kExitFailure;
  engine::Debug::Log("ferryport: ran " + std::to_string(world.clocks().frameCount) + " frames");
  std::string error;
  if (!options.dump.empty() && !WriteStateDump(world, options.dump, error)) {
    code = Fail(kExitFailure, error);
  }
  if (!engine::Debug::CloseLogFile(error)) {
    code = Fail(kExitFailure, "cannot write the log file " + error);
  }
  return code;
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
  if (!CheckOutputs(options, error)) return Fail(kExitFailure, error);
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) {
    return Fail(kExitFailure, "cannot write the log file " + options.logFile);
  }
  std::optional<ReplayReader> reader = OpenReplay(options.replay, error);
  if (!reader) return Fail(kExitBadInput, error);
  const std::string content = engine::ContentFolder::Resolve(options.contentDir, error);
  if (content.empty()) {
    return Fail(options.contentDir.empty() ? kExitFailure : kExitBadInput, error);
  }
  engine::Content::SetRoot(content);
  engine::Content::SetErrorHandler(StopAtContentError);
  if (options.hasSeed) engine::Random::InitState(options.seed);
  engine::DebugMode::Set(options.debug);
  // The window is left to the process's exit rather than closed: closing it unloads the GL
  // driver just before the process ends anyway. Every way out of the run waits for its
  // opening first.
  static engine::Window* window = new engine::Window();
  std::unique_ptr<engine::GlDevice> glDevice;
  const bool windowAsked = !options.headless;
  if (windowAsked) StartWindow(*window, options, glDevice);
  struct OpeningFinished {
    ~OpeningFinished() {
      if (window->opening()) window->FinishOpening();
    }
  } openingFinished;
  const std::string dataFolder = OpenPreferences(options);
  RegisterGameTypes();

  const double fixedDt = options.fixedDt > 0 ? options.fixedDt : 1.0 / 60.0;
  engine::World world(std::make_unique<engine::FixedClock>(fixedDt));
  engine::Screen::SetResolution(options.width, options.height);
  const bool fixedFrames = options.fixedDt > 0 || !windowAsked;
  if (!fixedFrames) world.SetClock(std::make_unique<engine::RealClock>(0));
  if (windowAsked) {
    world.Service<engine::Renderer>().SetDeviceWhenReady(
        [&glDevice]() -> std::unique_ptr<engine::GraphicsDevice> {
          if (!window->FinishOpening()) return nullptr;
          return std::move(glDevice);
        });
  }
  engine::PublisherSdk::SetDataFolder(dataFolder);
  // The game boots from its boot scene, which brings in the manager scene and the level; a
  // scene asked for by name runs on its own instead.
  std::string sceneFile;
  if (!options.scene.empty() && !engine::SceneList::Resolve(options.scene, sceneFile, error)) {
    return Fail(kExitBadInput, "--scene: " + error);
  }
  engine::SceneManager::LoadScene(options.scene.empty() ? "EmptyScene" : options.scene);
  bool windowed = false;  // the window is open and frames go to it
  ReplayPlayer replay(std::move(*reader), options.height, WorldToScreen,
                      [](const std::string& path) { return engine::Screenshot::Capture(path); });
  replay.SetButtonFinder(
      [&world](const std::string& name, engine::Vector2& pixels, std::string& why) {
        return FindActiveButton(world, name, pixels, why);
      });
  StopRule stop = MakeStopRule(options, !options.replay.empty());
  int code = kExitOk;
  // Screenshots read the frame just drawn, so they are taken before the window shows it; the
  // last frame's, once it is known to be the last.
  std::optional<bool> shot;
  while (!stop.Reached(world, replay)) {
    if (windowed && !window->PumpEvents()) break;
    if (!replay.BeforeFrame(
            world.clocks().unscaledDeltaTime > 0 ? world.clocks().unscaledDeltaTime : fixedDt,
            error)) {
      code = Fail(replay.failure() == ReplayFailure::kCannotWrite ? kExitFailure : kExitBadInput,
                  error);
      break;
    }
    // A minimised window is given no frames to draw; the game goes on.
    const bool drawn = !windowed || window->wantsFrames();
    world.Service<engine::Renderer>().SetDrawing(drawn);
    world.Step();
    if (windowAsked && !windowed) {  // the frame's drawing waited for the window
      if (!window->isOpen()) {
        code = Fail(kExitFailure, "cannot open a window (see the log); try --headless");
        break;
      }
      windowed = true;
      // Sound comes out of SDL's output unless the run is headless; it opens on its own
      // thread, after the window's, beside the next frames.
      world.Service<engine::AudioSystem>().OpenRealDevice();
    }
    if (!replay.AfterFrame(error)) {
      code = Fail(kExitFailure, error);  // a screenshot line that cannot write its file
      break;
    }
    if (!options.screenshot.empty() && stop.Reached(world, replay)) {
      shot = engine::Screenshot::Capture(options.screenshot);
    }
    if (windowed) {
      if (drawn) window->SwapBuffers();
      if (!fixedFrames) window->WaitForNextFrame(world.targetFrameRate());
    }
  }
  // Start-up timing reads when the level was shown, not when the run has been torn down.
  if (options.untilLevelShown && LevelShown(world)) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "level shown at %lld us\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
  }
  world.Quit();
  code = std::max(code, WriteResults(world, options, shot));
  world.Service<engine::Renderer>().SetDevice(nullptr);
  return code;
}

}  // namespace app
