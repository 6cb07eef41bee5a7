// Cost of a world-space canvas in a headless frame: the same small level with no canvas, and
// with one world-space canvas of 50 labelled buttons (a port's and a ferry's controls many
// times over) in the camera's view. The difference is what the canvas adds: walking it,
// laying it out and building its quads for the view. Counters give the heap allocations of
// a steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

RectTransform* Rect(GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* object = GameObject::Create("UI");
  object->transform()->SetParent(parent->transform(), false);
  RectTransform* rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// A main camera over a field of 200 boxes, and `buttons` buttons on a world-space panel.
void BuildLevel(int buttons) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(Vector3(0, 20, -20));
  eye->transform()->SetEulerAngles(Vector3(45, 0, 0));
  eye->AddComponent<Camera>();
  auto material = std::make_shared<Material>();
  for (int i = 0; i < 200; ++i) {
    GameObject* box = GameObject::Create("Car");
    box->transform()->SetPosition(Vector3((i % 20) - 10.0f, 0, (i / 20) * 1.5f - 5.0f));
    box->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Cube));
    box->AddComponent<MeshRenderer>()->SetMaterial(material);
  }
  if (buttons == 0) return;
  GameObject* panel = GameObject::Create("Pop-up");
  RectTransform* panelRect = panel->AddComponent<RectTransform>();
  panel->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  panel->AddComponent<CanvasScaler>()->dynamicPixelsPerUnit = 2;
  panelRect->SetSizeDelta(Vector2(1000, 500));
  panel->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  panel->transform()->SetPosition(Vector3(0, 3, 0));
  panel->transform()->SetEulerAngles(Vector3(45, 0, 0));
  for (int i = 0; i < buttons; ++i) {
    RectTransform* rect =
        Rect(panel, Vector2((i % 10) * 100.0f - 450, (i / 10) * 100.0f - 200), Vector2(90, 90));
    rect->gameObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.6f, 1));
    rect->gameObject()->AddComponent<Button>();
    Text* label = Rect(rect->gameObject(), Vector2::zero(), Vector2(90, 30))
                      ->gameObject()
                      ->AddComponent<Text>();
    label->SetFontSize(24);
    label->SetText("Buy " + std::to_string(i + 1));
  }
}

void BM_HeadlessFrameWithWorldCanvas(benchmark::State& state) {
  Debug::SetStderr(false);
  World world;
  Screen::SetResolution(540, 960);
  BuildLevel(static_cast<int>(state.range(0)));
  world.StepFrames(3);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount().load();
    world.Step(1.0 / 60.0);
    allocations += bench::AllocationCount().load() - before;
  }
  state.counters["uiQuads"] = world.Service<Renderer>().device().stats().quads;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessFrameWithWorldCanvas)
    ->Arg(0)
    ->Arg(50)
    ->ArgName("buttons")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
