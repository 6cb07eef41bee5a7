#include "app/Program.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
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
#include "engine/scene/SceneManager.h"
#include "framework/core/FrameworkTypes.h"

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

bool OpenPreferences(const Options& options, std::string& folder, std::string& error) {
  folder = engine::DataFolder::Resolve(options.dataDir);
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

// Starts opening the game's window on its own thread, with its OpenGL device built there in
// the new context; for a screenshot without a display, SDL's offscreen driver. The game loads
// its first scene meanwhile, and its first frame waits for the window before it is drawn.
void StartWindow(engine::Window& window, const Options& options,
                 std::unique_ptr<engine::GlDevice>& device) {
  engine::WindowOptions made;
  made.width = options.width;
  made.height = options.height;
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

// When the run is over: after the frame or time limit, or once a camera has drawn the level,
// or with none of these, after the replay (a headless run without any limit stops after one
// second). The boot scene has no camera, so the first frame a camera draws shows the level.
struct StopRule {
  double seconds;
  long frames;
  bool untilLevelShown;
  bool untilReplayEnds;

  bool Reached(engine::World& world, const ReplayPlayer& replay) const {
    const engine::WorldClocks& clocks = world.clocks();
    if (frames > 0 && clocks.frameCount >= frames) return true;
    if (untilLevelShown && world.Service<engine::Renderer>().stats().cameras > 0) return true;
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
  if (options.hasSeed) engine::Random::InitState(options.seed);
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
  std::string dataFolder;
  if (!OpenPreferences(options, dataFolder, error)) return Fail(kExitFailure, error);
  Vandrel::FrameworkTypes::Register();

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
  // The game boots from its boot scene, which brings in the manager scene and the level.
  if (!engine::SceneManager::LoadScene("EmptyScene")) {
    return Fail(kExitFailure, "cannot load the boot scene EmptyScene (see the log)");
  }
  bool windowed = false;  // the window is open and frames go to it
  ReplayPlayer replay(std::move(steps), options.height, WorldToScreen,
                      [](const std::string& path) { return engine::Screenshot::Capture(path); });
  StopRule stop = MakeStopRule(options, !options.replay.empty());
  int code = kExitOk;
  // Screenshots read the frame just drawn, so they are taken before the window shows it.
  bool shotTaken = false, shotWritten = false;
  while (!stop.Reached(world, replay)) {
    if (windowed && !window->PumpEvents()) break;
    if (!replay.BeforeFrame(
            world.clocks().unscaledDeltaTime > 0 ? world.clocks().unscaledDeltaTime : fixedDt,
            error)) {
      code = Fail(kExitBadInput, error);
      break;
    }
    // A minimised window is given no frames to draw; the game goes on.
    const bool drawn = !windowed || window->wantsFrames();
    world.Service<engine::Renderer>().SetDrawing(drawn);
    world.Step();
    if (windowAsked && !windowed) {  // the frame's drawing waited for the window
      if (!window->isOpen()) {
        code = Fail(kExitFailure, "no display to open a window on; try --headless");
        break;
      }
      windowed = true;
      // Sound comes out of SDL's output unless the run is headless; it opens on its own
      // thread, after the window's, beside the next frames.
      world.Service<engine::AudioSystem>().OpenRealDevice();
    }
    if (!replay.AfterFrame(error)) {
      code = Fail(kExitBadInput, error);
      break;
    }
    if (!options.screenshot.empty() && stop.Reached(world, replay)) {
      shotWritten = engine::Screenshot::Capture(options.screenshot);
      shotTaken = true;
    }
    if (windowed) {
      if (drawn) window->SwapBuffers();
      if (!fixedFrames) window->WaitForNextFrame(world.targetFrameRate());
    }
  }
  world.Quit();
  if (!options.screenshot.empty() && !shotTaken) {
    shotWritten = engine::Screenshot::Capture(options.screenshot);
  }
  if (!options.screenshot.empty() && !shotWritten) code = code == kExitOk ? kExitFailure : code;
  engine::Debug::Log("ferryport: ran " + std::to_string(world.clocks().frameCount) + " frames");
  if (!options.dump.empty() && !WriteStateDump(world, options.dump, error)) {
    code = Fail(kExitBadInput, error);
  }
  world.Service<engine::Renderer>().SetDevice(nullptr);
  return code;
}

}  // namespace app
