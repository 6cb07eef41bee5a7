#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a UI subtree: its alpha multiplies the colours of every graphic below it
// (nested groups multiply), `interactable` off makes the controls below it ignore the
// player, `blocksRaycasts` off lets the pointer pass through the graphics below it.
class CanvasGroup : public Component {
 public:
  // Opacity of the subtree, held within 0..1.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Whether buttons, toggles and sliders below react.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether the graphics below can be hit by the pointer.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // True when every enabled group on the object and its ancestors is interactable.
  static bool AllowsInteraction(const GameObject* object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
