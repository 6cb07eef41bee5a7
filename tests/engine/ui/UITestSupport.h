#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {

// A device that keeps the quads it is given, so tests can read what the UI drew.
class RecordingDevice : public GraphicsDevice {
 public:
  struct Batch {
    std::vector<QuadVertex> vertices;
    const Texture2D* texture;
  };
  std::vector<Batch> batches;

  std::string name() const override { return "recording"; }
  void BeginFrame(int, int) override { batches.clear(); }
  void BeginCamera(const DrawCamera&) override {}
  void DrawGradient(Color, Color, bool) override {}
  void DrawMeshInstances(const Mesh&, int, const Material&, const DrawLighting&,
                         const MeshInstance*, int) override {}
  void DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) override {
    batches.push_back({std::vector<QuadVertex>(vertices, vertices + quadCount * 4), texture});
  }
  void BeginOverlay() override {}
  void EndFrame() override {}
  bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

  // Every vertex drawn, in order.
  std::vector<QuadVertex> AllVertices() const {
    std::vector<QuadVertex> all;
    for (const Batch& batch : batches)
      all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
  }
};

// A headless world with a screen of the given size and helpers that build UI objects.
class UITest : public ::testing::Test {
 protected:
  explicit UITest(int width = 400, int height = 300) { Screen::SetResolution(width, height); }

  Canvas* MakeCanvas(int sortingOrder = 0, const char* name = "Canvas") {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }

  // A rectangle under `parent` with anchors, pivot, anchored position and size delta.
  RectTransform* MakeRect(Component* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 position, Vector2 size, const char* name = "Rect") {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // A centred box of the size at the position (pixels from the parent's centre).
  Image* MakeImage(Component* parent, Vector2 position, Vector2 size, const char* name = "Image") {
    RectTransform* rect =
        MakeRect(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, name);
    return rect->gameObject()->AddComponent<Image>();
  }

  // World corners as (left, bottom, right, top).
  static Vector4 Corners(const RectTransform* rect) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }

  World world;
};

}  // namespace engine
