#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle (stretched from the
// start to the value) and a handle rectangle (at the value), and set by pressing or
// dragging along the slider while interactable.
class Slider : public Selectable, public IDragHandler {
 public:
  Slider() = default;
  // Same settings, value and authored calls; listeners are not copied.
  Slider(const Slider& other);

  // Fired with the new value whenever it changes (authored calls, then listeners).
  UIEvent<float> onValueChanged;

  // The range; changing an end keeps the value inside it (firing onValueChanged if it moves).
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  // Values snap to whole numbers.
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  // The value, held within the range; a different value fires onValueChanged.
  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);
  // The direction, fill and handle.
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* rect);

  // Holds the authored value inside the authored range and places the fill and handle.
  void Start() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  friend void RegisterUiTypes();  // content sets the range and value without firing onValueChanged

  float Clamped(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screenPoint);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
};

}  // namespace engine
