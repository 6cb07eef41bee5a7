#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch: a click while interactable flips isOn and fires onValueChanged. Its
// `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  // Same state, settings and authored calls; listeners are not copied.
  Toggle(const Toggle& other)
      : Selectable(other),
        onValueChanged(other.onValueChanged),
        graphic_(other.graphic_),
        isOn_(other.isOn_) {}

  // Fired with the new state whenever it changes (authored calls, then listeners).
  UIEvent<bool> onValueChanged;

  // The state; setting a different one fires onValueChanged.
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the state without firing onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  // The check mark shown while on.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);

  void Start() override { ShowGraphic(); }
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void ShowGraphic();

  Handle<Graphic> graphic_;
  bool isOn_ = true;
};

}  // namespace engine
