/*
 * Computes a UI rectangle from its parent's and keeps the Transform's local x and y in step with
 * it. Place writes the position and remembers both it and the reference point; anchoredPosition
 * and Layout compare the Transform with that record to notice direct moves. Setters that change
 * the shape go through Reshape, which then lays out the children, parents before their own
 * children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The graphics, group and canvas are left out, since they belong to the source's object and
// register themselves.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      reference_(other.reference_),
      written_(other.written_),
      placed_(other.placed_) {}

Vector2 RectTransform::LocalXY() const {
  const Vector3 local = transform()->localPosition();
  return {local.x, local.y};
}

// Asks the parent for its rect(), which asks its own parent in turn, so the cost grows with depth.
// The climb ends at a parent without a RectTransform.
Rect RectTransform::parentRect() const {
  const Transform* parent = transform()->parent();
  const RectTransform* above = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return above ? above->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 parentSize = parent.size();
  // With anchors 0 and 1 across an 800 wide parent and a size delta of -20, the width is 780; a
  // pivot of 0.5 then puts the left edge at -390.
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::Reference(const Rect& parent) const {
  // The pivot picks a point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 give 0.5,
  // the middle of the parent.
  const Vector2 point = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.min() + Vector2::Scale(parent.size(), point);
}

void RectTransform::Place(Vector2 reference) {
  reference_ = reference;
  const Vector2 want = reference + anchoredPosition_;
  const Vector3 local = transform()->localPosition();
  if (local.x != want.x || local.y != want.y) {
    transform()->SetLocalPosition(Vector3(want.x, want.y, local.z));
  }
  // Kept exactly as written, because later checks for a direct move compare for equality.
  written_ = want;
  placed_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector2 local = LocalXY();
  if (placed_ && local == written_) return anchoredPosition_;
  // After a direct move the offset is measured from the last reference point; before any placement
  // there is none, so it is worked out from the parent.
  return local - (placed_ ? reference_ : Reference(parentRect()));
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  Place(Reference(parentRect()));
}

void RectTransform::Layout(const Rect& parent) {
  const Vector2 local = LocalXY();
  if (!placed_) {
    anchoredPosition_ = local - Reference(parent);
  } else if (local != written_) {
    // The old reference is used because the new one would mix a change of the parent's size into
    // the offset. If the reference goes from 0 to 50 and the Transform was moved to 10, the offset
    // is 10 and Place writes 60.
    anchoredPosition_ = local - reference_;  // the Transform was moved directly
  }
  Place(Reference(parent));
}

void RectTransform::LayoutChildren() {
  const Rect own = rect();
  for (Transform* child : transform()->children()) {
    if (RectTransform* below = child->GetComponent<RectTransform>()) {
      // The child is placed before its own children. A child without a RectTransform ends the walk
      // on that branch.
      below->Layout(own);
      below->LayoutChildren();
    }
  }
}

template <class Change>
void RectTransform::Reshape(Change change) {
  // Read before the change, as an unplaced rectangle derives its offset from the present anchors
  // and pivot.
  const Vector2 keep = anchoredPosition();
  change();
  anchoredPosition_ = keep;
  Place(Reference(parentRect()));
  LayoutChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Reshape([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Reshape([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Reshape([&] { sizeDelta_ = size; });
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Moves the lower-left corner and leaves the upper-right where it is. With size delta 100, pivot
  // 0.5 and position 0, going from -50 to -70 is a shift of -20: the size becomes 120, the
  // position -10, and offsetMax stays 50.
  const Vector2 shift = offset - offsetMin();
  const Vector2 position = anchoredPosition() + Vector2::Scale(shift, Vector2::one() - pivot_);
  Reshape([&] { sizeDelta_ = sizeDelta_ - shift; });
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 shift = offset - offsetMax();
  const Vector2 position = anchoredPosition() + Vector2::Scale(shift, pivot_);
  Reshape([&] { sizeDelta_ = sizeDelta_ + shift; });
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const Vector2 parentSize = parentRect().size();
  const int i = axis == RectAxis::Horizontal ? 0 : 1;
  Vector2 delta = sizeDelta_;
  // For a size of 300 with anchors 0 and 1 in an 800 wide parent, the delta is -500.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

void RectTransform::OnTransformParentChanged() {
  if (!placed_) return;  // the first layout takes the position as it is
  // The local position is kept and the offset is recomputed against the new parent, whose
  // reference point may differ.
  anchoredPosition_ = LocalXY() - Reference(parentRect());
  Place(Reference(parentRect()));
}

void RectTransform::Register(Graphic* graphic) {
  // A graphic registered twice is still listed once.
  if (std::find(graphics_.begin(), graphics_.end(), graphic) == graphics_.end()) {
    graphics_.push_back(graphic);
  }
}

void RectTransform::Unregister(Graphic* graphic) {
  graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), graphic), graphics_.end());
}

}  // namespace engine
