/*
 * Keeps an on/off value and shows it by the knob's sprite and position. Setup places the knob at
 * once, while a release flips the value and slides the knob there.
 */
#include "framework/ui/KTToggle.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace {

engine::RectTransform* KnobRect(engine::Image* icon) {
  return icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void KTToggle::ShowSprite(bool on) {
  if (icon) icon->SetSprite(on ? activeSprite : passiveSprite);
}

void KTToggle::Setup(bool isEnabled, std::function<void(bool)> onValueChanged) {
  value = isEnabled;
  ShowSprite(isEnabled);
  // A slide still running would pull the knob away from the position set below.
  transition.Kill();
  if (engine::RectTransform* knob = KnobRect(icon.get())) {
    knob->SetAnchoredPosition(value ? enabledPosition : disablePosition);
  } else {
    engine::Debug::Log("KTToggle on '" + name() + "': no knob image with a rectangle");
  }
  // The parameter hides the member of the same name, hence this->.
  this->onValueChanged = std::move(onValueChanged);
}

void KTToggle::MoveKnob(engine::Vector2 position) {
  transition.Kill();
  engine::RectTransform* knob = KnobRect(icon.get());
  if (!knob) return;
  transition = engine::UITweens::AnchorPos(knob, position, transitionDuration)
                   ->SetEase(ease)
                   ->SetUpdate(true);
}

void KTToggle::OnPointerUp(engine::PointerEventData& eventData) {
  value = !value;
  ShowSprite(value);
  MoveKnob(value ? enabledPosition : disablePosition);
  // Called last, so the callback already finds the new state in value.
  if (onValueChanged) onValueChanged(value);
}
