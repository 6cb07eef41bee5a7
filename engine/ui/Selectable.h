#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Base of the controls (buttons, toggles, sliders): an interactable flag, honoured together
// with the canvas groups above, and a target graphic tinted by the control's state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& other);

  // The control's own flag.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // True when enabled, interactable and no canvas group above forbids it.
  bool IsInteractable() const;
  // The graphic tinted by the state (the image on the same object by default).
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  Color normalColor = Color::white();                      // tint at rest
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);   // tint while held
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);  // tint when not interactable

  // True between a press on the control and its release.
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  // Applies the tint of the present state to the target graphic.
  void UpdateTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> targetGraphic_;
};

}  // namespace engine
