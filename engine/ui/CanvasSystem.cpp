#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

// Where a screen point meets the local plane z = 0 of a placement, or false when the plane
// is seen edge-on.
bool ScreenToLocal(const Matrix4x4& toWorld, Vector2 screen, Vector2& local) {
  const Matrix4x4 toLocal = toWorld.inverse();
  const Vector3 origin = toLocal.MultiplyPoint3x4(Vector3(screen.x, screen.y, 0));
  const Vector3 along = toLocal.MultiplyVector(Vector3::forward());
  if (std::fabs(along.z) < 1e-8f) return false;
  const float t = -origin.z / along.z;
  local = Vector2(origin.x + along.x * t, origin.y + along.y * t);
  return true;
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
  world.Service<Renderer>().Add(static_cast<OverlayPass*>(this));
  world.Service<EventSystem>();  // pointer events reach the UI from the first canvas on
}

CanvasSystem::~CanvasSystem() {
  world_.Service<Renderer>().Remove(static_cast<OverlayPass*>(this));
}

void CanvasSystem::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
  }
}

void CanvasSystem::Remove(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

void CanvasSystem::VisitCanvases(const Visitor& visit) {
  const ScreenState& screen = world_.Service<ScreenState>();
  sorted_.clear();
  for (Canvas* canvas : canvases_) {
    if (canvas->isRootCanvas()) sorted_.push_back(canvas);
  }
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer from the heap.
  for (size_t i = 1; i < sorted_.size(); ++i) {
    for (size_t k = i; k > 0 && sorted_[k]->sortingOrder < sorted_[k - 1]->sortingOrder; --k) {
      std::swap(sorted_[k], sorted_[k - 1]);
    }
  }
  for (Canvas* canvas : sorted_) {
    canvas->FitToScreen(screen.width, screen.height);
    Transform& node = *canvas->transform();
    Walk top{node.parent() ? node.parent()->localToWorldMatrix() : Matrix4x4::identity(), Rect(),
             1.0f, true, canvas->scaleFactor()};
    Visit(node, top, visit);
  }
}

void CanvasSystem::Visit(Transform& node, const Walk& above, const Visitor& visit) {
  if (!node.gameObject()->activeInHierarchy()) return;
  RectTransform* rect = node.GetComponent<RectTransform>();
  // A canvas switched off hides what is below it (a root canvas is not visited at all then).
  if (rect && rect->canvas() && !rect->canvas()->enabled()) return;
  Walk here = above;
  if (rect) rect->Layout(above.parentRect);
  here.toWorld =
      above.toWorld * Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
  here.parentRect = Rect();
  if (rect) {
    const CanvasGroup* group = rect->group();
    if (group && group->isActiveAndEnabled()) {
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
  VisitCanvases([](Graphic&, const Walk&, const Rect&) {});
}

void CanvasSystem::Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) {
  hits.clear();
  VisitCanvases([&](Graphic& graphic, const Walk& walk, const Rect& rect) {
    if (!graphic.raycastTarget() || !walk.blocksRaycasts) return;
    Vector2 local;
    if (ScreenToLocal(walk.toWorld, screenPoint, local) && graphic.HitTest(local, rect)) {
      hits.push_back(&graphic);
    }
  });
  std::reverse(hits.begin(), hits.end());
}

void CanvasSystem::DrawOverlay(GraphicsDevice& device, int width, int height) {
  device_ = &device;
  screen_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  batch_.clear();
  batchTexture_ = nullptr;
  VisitCanvases(
      [&](Graphic& graphic, const Walk& walk, const Rect& rect) { Emit(graphic, walk, rect); });
  Flush();
  device_ = nullptr;
}

// What cannot be seen is not sent: quads faded out by their colour, the graphic's tint or the
// canvas groups above, and quads that lie wholly off the screen. A graphic faded out by its
// tint or groups is not even rebuilt until it shows.
void CanvasSystem::Emit(Graphic& graphic, const Walk& walk, const Rect& rect) {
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
      corners[i] = Vector3(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 3),
                           m(1, 0) * p.x + m(1, 1) * p.y + m(1, 3), 0.0f);
    }
    if (OffScreen(corners)) continue;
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
  return color.a < 0.5f / 255.0f;
}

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
    device_->DrawQuads(batch_.data(), static_cast<int>(batch_.size() / 4), batchTexture_);
  }
  batch_.clear();
}

}  // namespace engine
