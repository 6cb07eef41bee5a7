/*
 * Keeps the press state of a control and shows it as a tint on the target graphic. Pointer events
 * and SetInteractable apply the tint at once, and Update repeats it so that changes in the canvas
 * groups above show too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
  // A target already assigned is kept.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Set directly, because UpdateTint would choose disabledColor for a control that is not enabled.
  if (Graphic* graphic = targetGraphic()) graphic->SetTint(normalColor);
}

void Selectable::Update() {
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->SetTint(disabledColor);
  } else {
    graphic->SetTint(pressed_ ? pressedColor : normalColor);
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Cleared without asking IsInteractable, so a control that was blocked while held does not stay
  // pressed.
  pressed_ = false;
  UpdateTint();
}

}  // namespace engine
