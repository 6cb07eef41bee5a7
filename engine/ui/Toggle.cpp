/*
 * Keeps a toggle's state and its check mark in step, hiding the mark by giving it a fully
 * transparent tint.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // State and mark change before the event fires, so listeners calling isOn() read the new value.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic_.get()) mark->SetTint(Color(1, 1, 1, isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
