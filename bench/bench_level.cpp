// A steady frame of the game's own level, booted from its content as the program boots it
// (boot scene, manager scene, level) on a 540 x 960 screen, waiting for the first touch:
// - headless: the game's own CPU per frame, with nothing drawn;
// - offscreen: drawn with Mesa's software OpenGL under SDL's offscreen driver and shown,
//   timed by the CPU of the whole process (the rasteriser's threads included);
// - the floor: the same window drawing one full-screen triangle a frame, timed the same way,
//   and that triangle depth-tested after clearing colour and depth, the least a 3D frame costs.
// Every frame is finished (glFinish): SDL's offscreen windows show nothing when swapped, and
// software GL drops a frame that is cleared over before it was drawn.
// Target: the offscreen level costs at most twice the floor's CPU.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "floor/Floor.h"
#include "gameplay/GameTypes.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;

// The program's one offscreen window, or nullptr when this machine has none.
Window* OffscreenWindow() {
  static Window* window = [] {
    auto* made = new Window();  // kept for the run: closing unloads the GL driver
    if (made->OpenOffscreen(kWidth, kHeight)) return made;
    delete made;
    return static_cast<Window*>(nullptr);
  }();
  return window;
}

// Boots the game in `world` and plays on until the level has been on screen for a second.
bool BootLevel(World& world) {
  Debug::SetStderr(false);
  RegisterGameTypes();
  Content::SetRoot(FERRYPORT_CONTENT_DIR);
  PlayerPrefs::Uninstall();
  Screen::SetResolution(kWidth, kHeight);
  if (!SceneManager::LoadScene("EmptyScene")) return false;
  for (int frame = 0; frame < 600 && world.Service<Renderer>().stats().cameras == 0; ++frame) {
    world.Step();
  }
  world.StepFrames(60);
  return world.Service<Renderer>().stats().cameras > 0;
}

void BM_LevelHeadlessFrame(benchmark::State& state) {
  World world;
  if (!BootLevel(world)) {
    state.SkipWithError("the level did not load");
    return;
  }
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_LevelHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelOffscreenFrame(benchmark::State& state) {
  Window* window = OffscreenWindow();
  if (!window) {
    state.SkipWithError("SDL's offscreen video driver with OpenGL 3.3 is not available");
    return;
  }
  World world;
  world.Service<Renderer>().SetDevice(std::make_unique<GlDevice>());
  if (!BootLevel(world)) {
    state.SkipWithError("the level did not load");
    return;
  }
  for (auto _ : state) {
    window->PumpEvents();
    world.Step();
    window->SwapBuffers();
    glFinish();
  }
  const DeviceStats& stats = world.Service<Renderer>().device().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  world.Service<Renderer>().SetDevice(nullptr);
}
BENCHMARK(BM_LevelOffscreenFrame)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The floor: one triangle over the whole window a frame, in plain OpenGL. With the argument,
// the least any frame of a 3D view costs: colour and depth cleared, then the triangle
// depth-tested and written (the game's frame has these and its level and HUD).
void BM_OneTriangleFloor(benchmark::State& state) {
  Window* window = OffscreenWindow();
  if (!window) {
    state.SkipWithError("SDL's offscreen video driver with OpenGL 3.3 is not available");
    return;
  }
  const bool depth = state.range(0) != 0;
  const GLuint program = floorprog::OneTriangleProgram();
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWidth, kHeight);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  for (auto _ : state) {
    window->PumpEvents();
    if (depth) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    window->SwapBuffers();
    glFinish();
  }
  glDisable(GL_DEPTH_TEST);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
}
BENCHMARK(BM_OneTriangleFloor)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("cleared_depth")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
