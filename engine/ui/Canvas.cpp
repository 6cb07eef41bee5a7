/*
 * Keeps a canvas registered with the CanvasSystem while enabled, and fits a screen root to the
 * screen. Awake links the canvas to its RectTransform and OnDestroy unlinks it, so a disabled
 * canvas stays linked and the canvas pass can see that it is off.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Canvas::isWorldSpace() const {
  return rootCanvas()->renderMode == RenderMode::WorldSpace;
}

float Canvas::scaleFactor() const {
  // Only a scaler on this same object counts, and a disabled one is treated as absent.
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->isActiveAndEnabled()) return 1.0f;
  if (renderMode == RenderMode::WorldSpace) {
    return scaler->dynamicPixelsPerUnit > 0 ? scaler->dynamicPixelsPerUnit : 1.0f;
  }
  return scaler->ScaleFor(static_cast<float>(Screen::width()),
                          static_cast<float>(Screen::height()));
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject()->parentObject();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  return const_cast<Canvas*>(static_cast<const Canvas*>(this)->rootCanvas());
}

const Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on to the top instead of stopping at the first canvas, so the last one found is
  // the outermost. For A above B above C, C finds B, then A, and returns A.
  for (const GameObject* at = gameObject()->parentObject(); at; at = at->parentObject()) {
    if (const Canvas* above = at->GetComponent<Canvas>()) root = above;
  }
  return root;
}

// Anchors at zero and a centred pivot put the lower left corner at the origin. At 1920 x 1080 with
// scale 2 the size is 960 x 540 units and the position (960, 540), covering pixels 0 to 1920
// across. Each setter is called only when its value differs.
void Canvas::FitToScreen(int width, int height) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = gameObject()->AddComponent<RectTransform>();
  const float scale = scaleFactor();
  const Vector2 screen(static_cast<float>(width), static_cast<float>(height));
  const Vector3 wantScale(scale, scale, scale);
  if (transform()->localScale() != wantScale) transform()->SetLocalScale(wantScale);
  if (transform()->localRotation() != Quaternion::identity()) {
    transform()->SetLocalRotation(Quaternion::identity());
  }
  if (rect->anchorMin() != Vector2::zero()) rect->SetAnchorMin(Vector2::zero());
  if (rect->anchorMax() != Vector2::zero()) rect->SetAnchorMax(Vector2::zero());
  if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot(Vector2(0.5f, 0.5f));
  if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
  rect->Layout(Rect());
  if (rect->anchoredPosition() != screen * 0.5f) rect->SetAnchoredPosition(screen * 0.5f);
}

// The object's RectTransform knows its canvas, so the canvas pass sees one switched off
// without looking for it.
void Canvas::Awake() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = gameObject()->AddComponent<RectTransform>();
  rect->SetCanvas(this);
}

void Canvas::OnDestroy() {
  RectTransform* rect = GetComponent<RectTransform>();
  // Another canvas may have taken the link since, and its link must stay.
  if (rect && rect->canvas() == this) rect->SetCanvas(nullptr);
}

void Canvas::OnEnable() {
  // Nested canvases register too; CanvasSystem picks out the roots on each pass.
  gameObject()->world().Service<CanvasSystem>().Add(this);
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace) {
    FitToScreen(Screen::width(), Screen::height());
  }
}

void Canvas::OnDisable() {
  gameObject()->world().Service<CanvasSystem>().Remove(this);
}

}  // namespace engine
