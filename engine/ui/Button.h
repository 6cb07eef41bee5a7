#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A clickable control: a press and release over it, while interactable, fires onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  // Same settings and authored calls; listeners are not copied.
  Button(const Button& other) : Selectable(other), onClick(other.onClick) {}

  // Fired on every click: the authored calls, then the listeners in the order they were added.
  UIEvent<> onClick;

  // Fires onClick as a click would, if interactable.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override { Press(); }
};

}  // namespace engine
