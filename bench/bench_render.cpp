// Cost of drawing a frame of a busy level: 2,000 mesh renderers in 20 materials seen by one
// camera, plus 300 UI elements of which 50 are text labels. Headless, the renderer still culls,
// sorts and batches and the UI still lays out and builds its quads: that is the CPU cost of
// submission. Under SDL's offscreen driver with Mesa's software OpenGL the same scene is drawn
// for real (finished with glFinish, so the frame's whole cost is inside the timing; the
// rasteriser's own threads show in the process CPU figure). Counters give the heap
// allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The level: a camera looking down on a 50 x 40 field of cars (boxes) and deck cells (quads)
// in 20 materials, a sun, and a HUD of 25 panels holding 10 images and 2 labels each.
struct Level {
  std::vector<Transform*> movers;
  std::vector<Text*> counters;

  explicit Level(World& world) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(0, 60, -40));
    eye->transform()->SetEulerAngles(Vector3(55, 0, 0));
    eye->AddComponent<Camera>()->farClipPlane = 300;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(Vector3(50, -30, 0));
    sun->AddComponent<Light>();

    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 20; ++i) {
      materials.push_back(std::make_shared<Material>());
      materials.back()->SetColor(Color(i / 20.0f, 0.5f, 1.0f - i / 20.0f));
    }
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Quad};
    for (int i = 0; i < 2000; ++i) {
      GameObject* object = GameObject::Create("Car");
      object->transform()->SetPosition(Vector3((i % 50) - 25.0f, 0, (i / 50) * 1.5f - 10.0f));
      object->transform()->SetLocalScale(Vector3(0.6f, 0.4f, 1.0f));
      if (i % 2) object->transform()->SetEulerAngles(Vector3(90, 0, 0));  // cells lie flat
      object->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(shapes[i % 2]));
      object->AddComponent<MeshRenderer>()->SetMaterial(materials[i % 20]);
      if (i % 10 == 0) movers.push_back(object->transform());
    }

    GameObject* canvasObject = GameObject::Create("HUD");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080, 1920);
    scaler->matchWidthOrHeight = 0.5f;
    for (int p = 0; p < 25; ++p) {
      RectTransform* panel = Rect(
          canvasObject, Vector2((p % 5) * 200.0f + 40, (p / 5) * 300.0f + 200), Vector2(180, 260));
      panel->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.3f));
      for (int k = 0; k < 9; ++k) {
        RectTransform* icon =
            Rect(panel->gameObject(), Vector2((k % 3) * 60.0f, (k / 3) * 60.0f), Vector2(50, 50));
        icon->gameObject()->AddComponent<Image>()->SetColor(Color(1, 0.8f, 0.2f));
      }
      for (int t = 0; t < 2; ++t) {
        RectTransform* line =
            Rect(panel->gameObject(), Vector2(0, 190.0f + t * 35), Vector2(180, 30));
        Text* text = line->gameObject()->AddComponent<Text>();
        text->SetFontSize(24);
        text->SetText(t == 0 ? "Deliver <color=#FF7800> 7</color> More Cars" : "Level 12");
        if (t == 1 && p < 5) counters.push_back(text);
      }
    }
  }

  static RectTransform* Rect(GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create("UI");
    object->transform()->SetParent(parent->transform(), false);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot(Vector2::zero());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // What changes in a frame of play: a tenth of the shapes move and five counters count.
  void Animate(int frame) {
    const float offset = (frame % 2) ? 0.01f : -0.01f;
    for (Transform* mover : movers) mover->Translate(Vector3(offset, 0, 0), Space::World);
    for (Text* counter : counters) counter->SetText(frame % 2 ? "Level 12" : "Level 13");
  }
};

void Measure(benchmark::State& state, World& world, Level& level, bool animate,
             const std::function<void()>& finish) {
  world.StepFrames(3);
  int frame = 0;
  long allocations = 0;
  for (auto _ : state) {
    if (animate) level.Animate(++frame);
    const long before = bench::AllocationCount().load();
    world.Step();
    finish();
    allocations += bench::AllocationCount().load() - before;
  }
  const DeviceStats& stats = world.Service<Renderer>().device().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["instances"] = stats.meshInstances;
  state.counters["uiQuads"] = stats.quads;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_HeadlessFrame(benchmark::State& state) {
  Debug::SetStderr(false);
  World world;
  Screen::SetResolution(1080, 1920);
  Level level(world);
  Measure(state, world, level, state.range(0) != 0, [] {});
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMicrosecond);

// The program's one offscreen window, or nullptr when this machine has none.
Window* OffscreenWindow(int width, int height) {
  static Window* window = [&] {
    auto* made = new Window();  // kept for the run: closing unloads the GL driver
    if (made->OpenOffscreen(width, height)) return made;
    delete made;
    return static_cast<Window*>(nullptr);
  }();
  return window;
}

void BM_OffscreenFrame(benchmark::State& state) {
  Debug::SetStderr(false);
  Window* window = OffscreenWindow(540, 960);
  if (!window) {
    state.SkipWithError("SDL's offscreen video driver with OpenGL 3.3 is not available");
    return;
  }
  World world;
  Screen::SetResolution(window->drawableWidth(), window->drawableHeight());
  world.Service<Renderer>().SetDevice(std::make_unique<GlDevice>());
  Level level(world);
  Measure(state, world, level, state.range(0) != 0, [] { glFinish(); });
  world.Service<Renderer>().SetDevice(nullptr);
}
BENCHMARK(BM_OffscreenFrame)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffscreenFrame)
    ->Arg(1)
    ->ArgName("animated")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
