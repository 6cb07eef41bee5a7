#pragma once

#include <functional>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/WorldService.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Rect.h"
#include "engine/render/ViewPass.h"

namespace engine {

class Camera;
class Canvas;
class ColliderPointer;
class Graphic;
class RectTransform;
class Texture2D;
class Transform;
class World;

// The world's UI: every enabled canvas, laid out, drawn and hit-tested for the event system.
// One pass walks each root canvas's tree top down, placing rectangles, multiplying
// canvas-group alpha and composing the placement matrices, so nothing is looked up twice.
//
// Screen canvases are the renderer's overlay, in increasing sorting order; world-space
// canvases are drawn in each camera's view (a view pass), farthest first. Inside a canvas,
// later siblings draw over earlier ones. A canvas switched off hides its subtree; what is
// faded out, or on a screen canvas off the screen, sends nothing to the device.
//
// Which press goes where: the raycast targets under a screen point are every screen
// canvas's, topmost first, then every world-space canvas's along the main camera's ray
// through the point, the nearest canvas first and topmost first inside it. The event system
// presses the first of them. The UI takes that press from the world's colliders: it reaches
// no collider when its first target is on a world-space canvas (in front of the colliders
// under it) or on a screen canvas (drawn over the world), unless that screen canvas passes
// presses to the world (a touch area under the rest of the UI that watches every press).
class CanvasSystem : public WorldService, public OverlayPass, public ViewPass {
 public:
  // Becomes the renderer's overlay and view pass, makes sure the event system runs and
  // keeps presses that the UI takes from the colliders.
  explicit CanvasSystem(World& world);
  ~CanvasSystem() override;

  // Canvases register themselves when enabled.
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

  // Lays every root canvas out for the present screen now (drawing and hit tests do this
  // themselves; call it to read fresh positions after resizing a parent).
  void UpdateLayout();
  // The raycast-target graphics under a screen point in the order above, skipping those
  // below a canvas group that does not block raycasts.
  void Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits);
  // Whether the UI takes a press at a screen point from the colliders (see above).
  bool TakesPressAt(Vector2 screenPoint);
  // The centre of a UI rectangle as screen pixels from the bottom left: on a screen canvas
  // where it is drawn, on a world-space canvas where the main camera sees it. False when it
  // is on no canvas or behind the camera.
  static bool ScreenCentre(const RectTransform& rect, Vector2& pixels);

  // The overlay pass: draws every screen canvas.
  void DrawOverlay(GraphicsDevice& device, int width, int height) override;
  // The view pass: draws every world-space canvas the camera's culling mask shows.
  void DrawInView(GraphicsDevice& device, const Camera& camera) override;

 private:
  // What the walk carries down the tree.
  struct Walk {
    Matrix4x4 toWorld;
    Rect parentRect;
    float alpha;
    bool blocksRaycasts;
    float scale;         // pixels per canvas unit of the root canvas
    const Canvas* root;  // the root canvas walked
  };
  using Visitor = std::function<void(Graphic&, const Walk&, const Rect&)>;
  // A raycast target of a world-space canvas that the pointer's ray meets.
  struct WorldHit {
    Graphic* graphic;
    const Canvas* root;
    float distance;  // along the ray, in world units
    int order;       // drawing order inside its canvas
  };

  void SortRoots(bool worldSpace);
  void VisitCanvases(bool worldSpace, const Visitor& visit);
  void VisitRoot(Canvas& canvas, const Visitor& visit);
  void Visit(Transform& node, const Walk& above, const Visitor& visit);
  void AppendWorldHits(Vector2 screenPoint, std::vector<Graphic*>& hits);
  void Emit(Graphic& graphic, const Walk& walk, const Rect& rect, bool worldSpace);
  static bool Invisible(Color color);
  bool OffScreen(const Vector3 corners[4]) const;
  void Flush();

  World& world_;
  ColliderPointer* pointer_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;
  std::vector<WorldHit> worldHits_;
  std::vector<Graphic*> blockerHits_;
  // Drawing state of the present pass.
  GraphicsDevice* device_ = nullptr;
  Rect screen_;
  const Texture2D* batchTexture_ = nullptr;
  std::vector<QuadVertex> batch_;
};

}  // namespace engine
