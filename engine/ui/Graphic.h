#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIQuad.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws (images, text): a colour, whether the pointer can hit
// it, and the quads it is made of, rebuilt only when something they depend on changed.
// The drawn colour is the colour times the tint of a control using it as target graphic,
// times the alpha of the canvas groups above.
class Graphic : public Component {
 public:
  Graphic() = default;
  // Same colour and settings; the copy builds its own quads.
  Graphic(const Graphic& other);

  // The colour (with alpha).
  Color color() const { return color_; }
  void SetColor(Color color);
  // Whether the pointer's raycasts can hit this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Extra colour multiplied in by a control (button states, a toggle's check mark).
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // The object's RectTransform (added when missing).
  RectTransform* rectTransform();
  // The nearest canvas above, or nullptr.
  Canvas* canvas() const;
  // Asks for the quads to be built again before the next draw.
  void SetVerticesDirty() { dirty_ = true; }
  // The quads for this rectangle and canvas scale, rebuilt when needed.
  const std::vector<UIQuad>& Quads(const Rect& rect, float scaleFactor);
  // Whether a point in local space hits the graphic (inside its rectangle by default).
  virtual bool HitTest(Vector2 localPoint, const Rect& rect) const {
    return rect.Contains(localPoint);
  }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Writes the graphic's quads for its rectangle; `scaleFactor` is pixels per unit.
  virtual void Populate(std::vector<UIQuad>& quads, const Rect& rect, float scaleFactor) = 0;
  // True when quads built earlier no longer fit what they show (a glyph atlas started over).
  virtual bool QuadsOutdated() const { return false; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  bool dirty_ = true;
  Rect builtRect_;
  float builtScale_ = 0;
  std::vector<UIQuad> quads_;
};

}  // namespace engine
