#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

// The two axes of a UI rectangle.
enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI object, placed inside its parent's rectangle. It sits beside the
// object's Transform: the anchors (0..1 points of the parent's rectangle), the pivot (a 0..1
// point of its own), the size delta and the anchored position (the pivot's offset from the
// anchors' reference point) decide the Transform's local x and y; local z, rotation and
// scale stay the Transform's own. Under a screen-space canvas, world positions are screen
// pixels.
//
// The Transform's local position stays the truth the rest of the game sees: moving the
// Transform directly (or re-parenting it) moves the anchored position with it, and the
// canvas pass keeps anchored positions when a parent's size changes.
class RectTransform : public Component {
 public:
  RectTransform() = default;
  // Same rectangle; the copy follows its own Transform.
  RectTransform(const RectTransform& other);

  // The lower-left and upper-right anchors in the parent's rectangle (0..1).
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  // The point of the rectangle that sits at the anchored position (0..1 of its size).
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  // The pivot's offset from the anchors' reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The size beyond the anchors' span (the size itself when the anchors meet).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const { return RectIn(parentRect()); }
  // The same for a given parent rectangle (the canvas pass already has it).
  Rect RectIn(const Rect& parentRect) const;
  // The corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // The corners in local space, in the same order.
  void GetLocalCorners(Vector3 corners[4]) const;

  // The rectangle of the parent's RectTransform (empty at the origin when it has none).
  Rect parentRect() const;
  // Places the Transform for the parent's rectangle (the canvas pass calls this top-down).
  void Layout(const Rect& parentRect);

  void OnTransformParentChanged() override;

  // The graphics, the canvas group and the canvas on this object (they register
  // themselves; a canvas from when it wakes, enabled or not).
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  CanvasGroup* group() const { return group_; }
  Canvas* canvas() const { return canvas_; }
  void Register(Graphic* graphic);
  void Unregister(Graphic* graphic);
  void SetGroup(CanvasGroup* group) { group_ = group; }
  void SetCanvas(Canvas* canvas) { canvas_ = canvas; }

 private:
  Vector2 Reference(const Rect& parent) const;
  Vector2 LocalXY() const;
  // Writes the local position for the reference point and remembers what was written.
  void Place(Vector2 reference);
  // Keeps the present anchored position while a setter changes the rectangle.
  template <class Change>
  void Reshape(Change change);
  void LayoutChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_;
  // What the last placement wrote, to notice direct moves of the Transform.
  Vector2 reference_;
  Vector2 written_;
  bool placed_ = false;
  std::vector<Graphic*> graphics_;
  CanvasGroup* group_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
