#pragma once

#include <functional>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Texture2D;
class Transform;

// The world's UI: every enabled canvas, laid out and drawn over the world as the renderer's
// overlay, and hit-tested for the event system. One pass walks each root canvas's tree top
// down, placing rectangles, multiplying canvas-group alpha and composing the placement
// matrices, so nothing is looked up twice. Canvases draw in increasing sorting order;
// inside a canvas, later siblings draw over earlier ones. A canvas switched off hides its
// subtree; what is faded out or off the screen sends nothing to the device.
class CanvasSystem : public WorldService, public OverlayPass {
 public:
  // Becomes the renderer's overlay pass and makes sure the event system runs.
  explicit CanvasSystem(World& world);
  ~CanvasSystem() override;

  // Canvases register themselves when enabled.
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

  // Lays every root canvas out for the present screen now (drawing and hit tests do this
  // themselves; call it to read fresh positions after resizing a parent).
  void UpdateLayout();
  // The raycast-target graphics under a screen point, topmost first, skipping those below a
  // canvas group that does not block raycasts.
  void Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits);

  // The overlay pass: draws every canvas.
  void DrawOverlay(GraphicsDevice& device, int width, int height) override;

 private:
  // What the walk carries down the tree.
  struct Walk {
    Matrix4x4 toWorld;
    Rect parentRect;
    float alpha;
    bool blocksRaycasts;
    float scale;  // pixels per canvas unit of the root canvas
  };
  using Visitor = std::function<void(Graphic&, const Walk&, const Rect&)>;

  void VisitCanvases(const Visitor& visit);
  void Visit(Transform& node, const Walk& above, const Visitor& visit);
  void Emit(Graphic& graphic, const Walk& walk, const Rect& rect);
  static bool Invisible(Color color);
  bool OffScreen(const Vector3 corners[4]) const;
  void Flush();

  World& world_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;
  // Drawing state of the present overlay.
  GraphicsDevice* device_ = nullptr;
  Rect screen_;
  const Texture2D* batchTexture_ = nullptr;
  std::vector<QuadVertex> batch_;
};

}  // namespace engine
