#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A sliding on/off switch: the knob image shows the state by its sprite and slides between
// two anchored positions on unscaled time. A release flips it wherever the pointer is lifted,
// as long as the press began on it, and then tells its callback.
class KTToggle : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
 public:
  // Shows `isEnabled` at once (sprite and knob position) and keeps the callback; the
  // callback is not called.
  void Setup(bool isEnabled, std::function<void(bool)> onValueChanged);
  // Slides the knob to `position` over transitionDuration, replacing a slide in progress.
  void MoveKnob(engine::Vector2 position);
  // Takes the press, so the release comes here wherever the pointer goes.
  void OnPointerDown(engine::PointerEventData& eventData) override {}
  // Flips the switch, slides the knob and tells the callback.
  void OnPointerUp(engine::PointerEventData& eventData) override;

  bool value = false;
  engine::Handle<engine::Image> icon;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> passiveSprite;
  engine::Vector2 disablePosition;
  engine::Vector2 enabledPosition;
  float transitionDuration = 0.4f;
  engine::Ease ease = engine::Ease::InOutBack;
  std::function<void(bool)> onValueChanged;

 private:
  void ShowSprite(bool on);

  engine::TweenHandle transition;
};
