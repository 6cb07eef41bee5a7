#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"

namespace {

// What the command line asks for.
struct Options {
  bool headless = false;          // --headless: no window, no GL
  int frames = -1;                // --frames N: stop after N frames (-1: until the window closes)
  std::string screenshot;         // --screenshot FILE: write the last frame as PNG at the end
  int width = 540, height = 960;  // --size WxH: the window's size in screen points
  float notch = 0;                // --notch PIXELS: simulate a notch that far into the top edge
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && hasValue) {
      options.frames = std::atoi(argv[++i]);
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else if (arg == "--size" && hasValue) {
      const std::string size = argv[++i];
      const size_t x = size.find('x');
      if (x == std::string::npos) return false;
      options.width = std::atoi(size.substr(0, x).c_str());
      options.height = std::atoi(size.substr(x + 1).c_str());
    } else if (arg == "--notch" && hasValue) {
      options.notch = static_cast<float>(std::atof(argv[++i]));
    } else {
      engine::Debug::Log("ferryport: unknown option '" + arg + "'");
      return false;
    }
  }
  if (options.frames < 0 && (options.headless || !options.screenshot.empty())) {
    options.frames = options.headless ? 60 : 3;
  }
  return true;
}

// Opens the game's window; for a screenshot without a display, SDL's offscreen driver.
bool OpenWindow(engine::Window& window, const Options& options) {
  engine::WindowOptions made;
  made.width = options.width;
  made.height = options.height;
  if (window.Open(made)) return true;
  if (options.screenshot.empty()) return false;
  made.hidden = true;
  made.videoDriver = "offscreen";
  return window.Open(made);
}

}  // namespace

// Runs the game's frame loop in a window (or headless), at the world's target frame rate.
int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  engine::World world;
  if (options.notch > 0) engine::Screen::SetSafeAreaInsets(0, 0, 0, options.notch);

  // The window is left to the process's exit rather than closed: closing it unloads the GL
  // driver just before the process ends anyway.
  static auto* window = new engine::Window();
  const bool windowed = !options.headless && OpenWindow(*window, options);
  if (windowed) {
    world.SetClock(std::make_unique<engine::RealClock>());
    world.Service<engine::Renderer>().SetDevice(std::make_unique<engine::GlDevice>());
  } else if (!options.headless) {
    engine::Debug::Log("ferryport: no window, running headless");
  }

  int frame = 0;
  while (options.frames < 0 || frame < options.frames) {
    if (windowed && !window->PumpEvents()) break;
    world.Step();
    ++frame;
    if (windowed) {
      window->SwapBuffers();
      if (options.screenshot.empty()) window->WaitForNextFrame(world.targetFrameRate());
    }
  }
  world.Quit();
  engine::Debug::Log("ferryport: ran " + std::to_string(world.clocks().frameCount) + " frames" +
                     (windowed ? "" : " headless"));
  const bool shot = options.screenshot.empty() || engine::Screenshot::Capture(options.screenshot);
  world.Service<engine::Renderer>().SetDevice(nullptr);
  return shot ? 0 : 1;
}
