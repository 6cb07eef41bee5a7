/*
 * Keeps the quads that a subclass writes in Populate and hands them back until the dirty flag, the
 * rectangle, the scale or QuadsOutdated calls for a rebuild. While enabled, the graphic is listed
 * in its RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// dirty_ keeps its default of true, so the copy's first Quads call builds.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      tint_(other.tint_),
      raycastTarget_(other.raycastTarget_) {}

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  dirty_ = true;
}

RectTransform* Graphic::rectTransform() {
  RectTransform* rect = GetComponent<RectTransform>();
  return rect ? rect : gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return GetComponentInParent<Canvas>();
}

const std::vector<UIQuad>& Graphic::Quads(const Rect& rect, float scaleFactor) {
  if (dirty_ || !(rect == builtRect_) || scaleFactor != builtScale_ || QuadsOutdated()) {
    quads_.clear();
    Populate(quads_, rect, scaleFactor);
    builtRect_ = rect;
    builtScale_ = scaleFactor;
    dirty_ = false;
  }
  return quads_;
}

void Graphic::OnEnable() {
  rectTransform()->Register(this);
}

void Graphic::OnDisable() {
  // GetComponent is used here because rectTransform() would add a missing one during disabling.
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->Unregister(this);
}

}  // namespace engine
