/*
 * Walks the UI trees of the registered canvases for layout, pointer hits and drawing. Each pass
 * sorts the root canvases into sorted_, then Visit goes down from each root, carrying matrix,
 * rect, opacity and raycast state, and hands each active graphic to the pass's visitor. Drawing
 * visitors collect quads in batch_, which Flush sends to the device. Because sorted_ is shared, a
 * visitor must not start another pass while one is running.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ColliderPointer.h"
#include "engine/physics/PointerRays.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where a line from `origin` along `along` (both in the placement's parent space) meets the
// local plane z = 0 of a placement: the local point and the line's parameter there. False
// when the line runs along the plane (within rounding).
bool PlaneHit(const Matrix4x4& toWorld, Vector3 origin, Vector3 along, Vector2& local, float& t) {
  const Matrix4x4 toLocal = toWorld.inverse();
  const Vector3 from = toLocal.MultiplyPoint3x4(origin);
  const Vector3 way = toLocal.MultiplyVector(along);
  // The limit is relative to the length, so scale does not matter. The negated test also refuses a
  // zero-length direction and NaN.
  if (!(std::fabs(way.z) > 1e-5f * way.magnitude())) return false;
  t = -from.z / way.z;
  local = Vector2(from.x + way.x * t, from.y + way.y * t);
  return true;
}

bool IsWorldSpace(const Canvas& root) {
  return root.renderMode == RenderMode::WorldSpace;
}

}  // namespace

CanvasSystem::CanvasSystem(World& world)
    : world_(world), pointer_(&world.Service<ColliderPointer>()) {
  // This object is both kinds of pass, and the casts choose which role each call registers.
  world.Service<Renderer>().Add(static_cast<OverlayPass*>(this));
  world.Service<Renderer>().Add(static_cast<ViewPass*>(this));
  world.Service<EventSystem>();  // pointer events reach the UI from the first canvas on
  pointer_->SetBlocker([this](Vector2 screen) { return TakesPressAt(screen); });
}

CanvasSystem::~CanvasSystem() {
  // The blocker captures this object, so it must be gone before the object is.
  pointer_->SetBlocker(nullptr);
  world_.Service<Renderer>().Remove(static_cast<OverlayPass*>(this));
  world_.Service<Renderer>().Remove(static_cast<ViewPass*>(this));
}

void CanvasSystem::Add(Canvas* canvas) {
  // A canvas is kept once, as a duplicate would be walked and drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
  }
}

void CanvasSystem::Remove(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

// The root canvases of one kind into sorted_: screen canvases by sorting order.
void CanvasSystem::SortRoots(bool worldSpace) {
  sorted_.clear();
  for (Canvas* canvas : canvases_) {
    // Nested canvases are left out because the walk from their root reaches them.
    if (canvas->isRootCanvas() && IsWorldSpace(*canvas) == worldSpace) sorted_.push_back(canvas);
  }
  if (worldSpace) return;
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer from the heap.
  for (size_t i = 1; i < sorted_.size(); ++i) {
    for (size_t k = i; k > 0 && sorted_[k]->sortingOrder < sorted_[k - 1]->sortingOrder; --k) {
      std::swap(sorted_[k], sorted_[k - 1]);
    }
  }
}

void CanvasSystem::VisitCanvases(bool worldSpace, const Visitor& visit) {
  SortRoots(worldSpace);
  for (Canvas* canvas : sorted_) VisitRoot(*canvas, visit);
}

void CanvasSystem::VisitRoot(Canvas& canvas, const Visitor& visit) {
  // Fitting comes first, since it sets the transform and size that the walk then reads.
  if (!IsWorldSpace(canvas)) {
    const ScreenState& screen = world_.Service<ScreenState>();
    canvas.FitToScreen(screen.width, screen.height);
  }
  Transform& node = *canvas.transform();
  // Starts from the parent's matrix because Visit multiplies in the node's own. Opacity starts at
  // 1, so groups above the root canvas have no effect.
  Walk top{node.parent() ? node.parent()->localToWorldMatrix() : Matrix4x4::identity(),
           Rect(),
           1.0f,
           true,
           canvas.scaleFactor(),
           &canvas};
  Visit(node, top, visit);
}

// Goes depth first, a node's graphics before its children's, so later visits draw on top. Each
// node works on its own copy of the walk, so nothing it changes leaks to its siblings.
void CanvasSystem::Visit(Transform& node, const Walk& above, const Visitor& visit) {
  if (!node.gameObject()->activeInHierarchy()) return;
  RectTransform* rect = node.GetComponent<RectTransform>();
  // A canvas switched off hides what is below it (a root canvas is not visited at all then).
  if (rect && rect->canvas() && !rect->canvas()->enabled()) return;
  Walk here = above;
  // Layout runs before the local position is read, so that the matrix includes the placement it
  // makes.
  if (rect) rect->Layout(above.parentRect);
  here.toWorld =
      above.toWorld * Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
  // Children of an object without a RectTransform are laid out against an empty rect.
  here.parentRect = Rect();
  if (rect) {
    const CanvasGroup* group = rect->group();
    if (group && group->isActiveAndEnabled()) {
      // A group covers its own object's graphics as well as those below; 0.5 inside 0.5 gives
      // 0.25.
      here.alpha *= group->alpha();
      here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts();
    }
    here.parentRect = rect->RectIn(above.parentRect);
    for (Graphic* graphic : rect->graphics()) {
      if (graphic->isActiveAndEnabled()) visit(*graphic, here, here.parentRect);
    }
  }
  for (Transform* child : node.children()) Visit(*child, here, visit);
}

void CanvasSystem::UpdateLayout() {
  // The walk itself does the layout, so a visitor that does nothing is enough.
  const Visitor nothing = [](Graphic&, const Walk&, const Rect&) {};
  VisitCanvases(false, nothing);
  VisitCanvases(true, nothing);
}

void CanvasSystem::Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) {
  hits.clear();
  const Vector3 eye(screenPoint.x, screenPoint.y, 0);
  VisitCanvases(false, [&](Graphic& graphic, const Walk& walk, const Rect& rect) {
    if (!graphic.raycastTarget() || !walk.blocksRaycasts) return;
    Vector2 local;
    float t = 0;
    // The sign of t is ignored: on the screen, a tilted element is hit whether it leans towards or
    // away from the viewer.
    if (PlaneHit(walk.toWorld, eye, Vector3::forward(), local, t) && graphic.HitTest(local, rect)) {
      hits.push_back(&graphic);
    }
  });
  // Visits run bottom to top, so reversing puts the topmost first. It must happen before the world
  // hits are added, which belong after all screen hits.
  std::reverse(hits.begin(), hits.end());
  AppendWorldHits(screenPoint, hits);
}

// The world-space targets the main camera's ray through the point meets in front of it:
// the nearest canvas (by its nearest target) first, the topmost target first inside one.
void CanvasSystem::AppendWorldHits(Vector2 screenPoint, std::vector<Graphic*>& hits) {
  worldHits_.clear();
  SortRoots(true);
  Ray ray;
  if (sorted_.empty() || !PointerRays::ScreenPointToRay(screenPoint, ray)) return;
  int order = 0;
  for (Canvas* canvas : sorted_) {
    VisitRoot(*canvas, [&](Graphic& graphic, const Walk& walk, const Rect& rect) {
      // Counts every visited graphic, so a higher number means drawn later within its canvas.
      ++order;
      if (!graphic.raycastTarget() || !walk.blocksRaycasts) return;
      Vector2 local;
      float t = 0;
      if (PlaneHit(walk.toWorld, ray.origin, ray.direction, local, t) && t >= 0 &&
          graphic.HitTest(local, rect)) {
        worldHits_.push_back(WorldHit{&graphic, walk.root, t, order});
      }
    });
  }
  auto nearestOf = [this](const Canvas* root) {
    float nearest = Mathf::Infinity;
    for (const WorldHit& hit : worldHits_) {
      if (hit.root == root) nearest = std::min(nearest, hit.distance);
    }
    return nearest;
  };
  // Gives all hits of a canvas its nearest distance, which keeps them together when sorted: with A
  // hit at 5 and 7 and B at 6, both of A's come before B's. Overwriting in place is harmless
  // because the minimum stays the same.
  for (WorldHit& hit : worldHits_) hit.distance = nearestOf(hit.root);
  std::sort(worldHits_.begin(), worldHits_.end(), [](const WorldHit& a, const WorldHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    // Canvases at equal distance are separated by id, so their hits do not interleave.
    if (a.root != b.root) return a.root->id() < b.root->id();
    return a.order > b.order;
  });
  for (const WorldHit& hit : worldHits_) hits.push_back(hit.graphic);
}

// Only the first target decides. World panels always take the press; a screen canvas takes it
// unless its root passes presses on.
bool CanvasSystem::TakesPressAt(Vector2 screenPoint) {
  Raycast(screenPoint, blockerHits_);
  if (blockerHits_.empty()) return false;
  const Canvas* canvas = blockerHits_.front()->canvas();
  const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  return root && (root->isWorldSpace() || !root->passPressesToWorld);
}

bool CanvasSystem::ScreenCentre(const RectTransform& rect, Vector2& pixels) {
  const Canvas* canvas = rect.GetComponentInParent<Canvas>();
  if (!canvas) return false;
  const Vector2 centre = rect.rect().center();
  const Vector3 world = rect.transform()->TransformPoint(Vector3(centre.x, centre.y, 0));
  if (!canvas->isWorldSpace()) {
    // Under a screen canvas, world positions already are pixels.
    pixels = Vector2(world.x, world.y);
    return true;
  }
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const Vector3 screen = camera->WorldToScreenPoint(world);
  // A point behind the camera has no useful place on the screen.
  if (screen.z <= 0) return false;
  pixels = Vector2(screen.x, screen.y);
  return true;
}

void CanvasSystem::DrawOverlay(GraphicsDevice& device, int width, int height) {
  device_ = &device;
  screen_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  batch_.clear();
  batchTexture_ = nullptr;
  VisitCanvases(false, [&](Graphic& graphic, const Walk& walk, const Rect& rect) {
    Emit(graphic, walk, rect, false);
  });
  // Sends the last batch, which no texture change has flushed; device_ must still be set.
  Flush();
  device_ = nullptr;
}

void CanvasSystem::DrawInView(GraphicsDevice& device, const Camera& camera) {
  SortRoots(true);
  if (sorted_.empty()) return;
  const Vector3 eye = camera.transform()->position();
  auto distance = [&eye](const Canvas* canvas) {
    // Squared distances sort the same way as distances and need no square root.
    return (canvas->transform()->position() - eye).sqrMagnitude();
  };
  // Farthest first, so nearer panels blend over farther ones.
  for (size_t i = 1; i < sorted_.size(); ++i) {
    for (size_t k = i; k > 0 && distance(sorted_[k]) > distance(sorted_[k - 1]); --k) {
      std::swap(sorted_[k], sorted_[k - 1]);
    }
  }
  device_ = &device;
  batch_.clear();
  batchTexture_ = nullptr;
  for (Canvas* canvas : sorted_) {
    // The root object's layer decides for the whole panel.
    if (!(camera.cullingMask & (1 << canvas->gameObject()->layer()))) continue;
    VisitRoot(*canvas, [&](Graphic& graphic, const Walk& walk, const Rect& rect) {
      Emit(graphic, walk, rect, true);
    });
  }
  Flush();
  device_ = nullptr;
}

// What cannot be seen is not sent: quads faded out by their colour, the graphic's tint or the
// canvas groups above, and quads of a screen canvas that lie wholly off the screen. A graphic
// faded out by its tint or groups is not even rebuilt until it shows.
void CanvasSystem::Emit(Graphic& graphic, const Walk& walk, const Rect& rect, bool worldSpace) {
  const Color fade(1, 1, 1, walk.alpha);
  const Color tint = graphic.tint() * fade;
  if (Invisible(tint)) return;
  const Matrix4x4& m = walk.toWorld;
  for (const UIQuad& quad : graphic.Quads(rect, walk.scale)) {
    const Color color = quad.color * tint;
    if (Invisible(color)) continue;
    Vector3 corners[4];
    for (int i = 0; i < 4; ++i) {
      const Vector2 p = quad.position[i];
      // Overlay corners drop their depth, so a turned element is flattened onto the screen without
      // perspective.
      corners[i] = worldSpace ? m.MultiplyPoint3x4(Vector3(p.x, p.y, 0))
                              : Vector3(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 3),
                                        m(1, 0) * p.x + m(1, 1) * p.y + m(1, 3), 0.0f);
    }
    if (!worldSpace && OffScreen(corners)) continue;
    // One draw call takes one texture, so a change sends what is waiting first. This also keeps
    // quads in visiting order, which the blending relies on.
    if (quad.texture != batchTexture_) {
      Flush();
      batchTexture_ = quad.texture;
    }
    for (int i = 0; i < 4; ++i) {
      batch_.push_back(QuadBuilder::Vertex(corners[i], quad.uv[i].x, quad.uv[i].y, color));
    }
  }
}

// Drawn with an alpha byte of 0, so it changes no pixel.
bool CanvasSystem::Invisible(Color color) {
  // Half a byte step: an alpha of 0.001 is 0.255 of 255 and rounds to 0.
  return color.a < 0.5f / 255.0f;
}

// Compares the bounding box of the corners, so turned quads work too. Merely touching an edge
// counts as off. It reads screen_, which DrawOverlay sets.
bool CanvasSystem::OffScreen(const Vector3 corners[4]) const {
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (int i = 1; i < 4; ++i) {
    left = std::min(left, corners[i].x);
    right = std::max(right, corners[i].x);
    bottom = std::min(bottom, corners[i].y);
    top = std::max(top, corners[i].y);
  }
  return right <= screen_.xMin() || left >= screen_.xMax() || top <= screen_.yMin() ||
         bottom >= screen_.yMax();
}

void CanvasSystem::Flush() {
  if (!batch_.empty() && device_) {
    // Each quad is four vertices in a row, hence the division by 4.
    device_->DrawQuads(batch_.data(), static_cast<int>(batch_.size() / 4), batchTexture_);
  }
  batch_.clear();
}

}  // namespace engine
