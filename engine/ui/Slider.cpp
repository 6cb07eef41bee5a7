/*
 * Turns pointer positions into a value within the range, and the value into anchors for the fill
 * and handle. A press or drag passes through SetFromPointer as a 0..1 place along the track, then
 * through SetNormalizedValue and SetValue to Set, which clamps, updates the visuals and fires the
 * event if the value changed. Start takes the same path without the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

float Slider::Clamped(float value) const {
  // The ends are sorted first, so a minimum above the maximum still gives valid limits.
  const float low = Mathf::Min(minValue_, maxValue_), high = Mathf::Max(minValue_, maxValue_);
  float clamped = Mathf::Clamp(value, low, high);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even for an unchanged value, since a new range moves the handle too, and before the
  // event, so listeners find the slider up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Puts the value through the new range: with a value of 0.2, a minimum of 0.5 raises it to 0.5
  // and fires the event.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // A range of no length has no fraction to take, so it counts as the start.
  if (maxValue_ == minValue_) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const bool reversed =
      direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const int axis =
      direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0
                                                                                               : 1;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 low = Vector2::zero(), high = Vector2::one();
    if (reversed) {
      // The fill grows from the start of the direction: at 0.25 it spans 0 to 0.25 left to right,
      // and 0.75 to 1 right to left.
      low[axis] = 1.0f - n;
    } else {
      high[axis] = n;
    }
    fill->SetAnchorMin(low);
    fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 low = Vector2::zero(), high = Vector2::one();
    // Both anchors meet along the slider's axis, so the handle's size there is its own size delta;
    // across it, the anchors stretch over the parent.
    low[axis] = high[axis] = reversed ? 1.0f - n : n;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
  }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  // The track is the handle's parent rectangle, else the fill's, else the slider's own.
  const RectTransform* track = GetComponent<RectTransform>();
  // The handle comes first. A part that is unset or whose parent has no RectTransform is passed
  // over.
  for (RectTransform* part : {handleRect_.get(), fillRect_.get()}) {
    const Transform* parent = part ? part->transform()->parent() : nullptr;
    if (const RectTransform* above = parent ? parent->GetComponent<RectTransform>() : nullptr) {
      track = above;
      break;
    }
  }
  if (!track) return;
  // The screen point is used as a world position, which fits a screen-space canvas, where world
  // units are pixels.
  const Vector3 local =
      track->transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
  const Rect area = track->rect();
  const int axis =
      direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0
                                                                                               : 1;
  const float length = axis == 0 ? area.width : area.height;
  // Stops a division by zero on a track without length.
  if (length <= 0) return;
  // Local space has its origin at the track's pivot, so the near edge is subtracted: with area.x
  // -100, length 200 and local.x 50, n is 0.75, or 0.25 once reversed.
  float n = ((axis == 0 ? local.x : local.y) - (axis == 0 ? area.x : area.y)) / length;
  if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
    n = 1.0f - n;
  }
  // Dragging past either end holds the value at that end.
  SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::Start() {
  Set(value_, false);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base runs first to record the press and tint the graphic; it makes its own interactable
  // check, so the one below is still needed.
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine
