/*
 * Turns a press, its drags and its release into a base position, a knob offset and a normalised
 * input, which go out through EventRunner. Initialize comes first, since it finds the rectangle
 * and image the other methods work with. A press that is taken sets holding_ and startPoint; drags
 * and releases without it are ignored. Finger positions pass from pixels to touch area units
 * before any distance is measured.
 */
#include "framework/input/Joystick.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::InputSystem {
namespace {

using Managers::Events::EventRunner;
using Managers::Events::Vector3Args;

// One axis of a screen position as a point along a rectangle side of `size`.
float ToCanvas(float pixel, int screenSize, float size) {
  if (screenSize <= 0) return 0;
  // With a side of 1080 units on a screen 720 pixels wide, pixel 180 gives 0.25 * 1080 = 270;
  // pixel -20 is clamped to 0.
  return size * std::clamp(pixel / static_cast<float>(screenSize), 0.0f, 1.0f);
}

}  // namespace

void Joystick::Initialize() {
  if (background) {
    // SetJoystickVisibility returns early without graphics, so nothing there raises this alpha
    // again.
    if (!showGraphics) background->SetAlpha(0);
    // Starting from no size lets the first show animation grow the base from nothing.
    if (isAnimated()) background->transform()->SetLocalScale(engine::Vector3::zero());
  }
  rectTransform = GetComponent<engine::RectTransform>();
  inputArea = GetComponent<engine::Image>();
  ReadRectSize();
}

void Joystick::SetInput(bool enabled) {
  if (inputArea) inputArea->SetRaycastTarget(enabled);
  // Only the picture is hidden: holding_ is left alone, so a hold in progress still ends with
  // HoldFinish on its release. Switching on shows nothing until the next press.
  if (!enabled) SetJoystickVisibility(false);
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
  if (!TakesPresses()) return;
  holding_ = true;
  FollowResize();
  startPoint = ScreenPosToCanvasPos(eventData.position);
  UpdateBackgroundPosition();
  if (handler) handler->SetLocalPosition(engine::Vector3::zero());
  SetJoystickVisibility(true);
  EventRunner::HoldStart(std::make_shared<Vector3Args>(inputData.x, inputData.y, 0));
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
  if (!holding_) return;
  FollowResize();
  handlerPoint = ScreenPosToCanvasPos(eventData.position);
  engine::Vector2 offset = handlerPoint - startPoint;
  const float length = offset.magnitude();
  // A range of 0 or less keeps the knob centred rather than dividing by it.
  const float range = std::max(handlerRange, 0.0f);
  const bool beyond = length > range;
  // With a range of 75 and an offset of (90, 120), length is 150, so the offset is halved to (45,
  // 60) and the input becomes (0.6, 0.8).
  if (beyond) offset = offset * (range / length);  // length > range >= 0, so length > 0
  if (moveable && beyond) {
    // Leaves the base exactly one range behind the finger, so turning back moves the knob at once
    // instead of first covering the excess distance.
    startPoint = handlerPoint - offset;  // the base is dragged along behind the finger
    UpdateBackgroundPosition();
  }
  if (handler) handler->SetLocalPosition(engine::Vector3(offset.x, offset.y, 0));
  inputData = range > 0 ? offset / range : engine::Vector2::zero();
  EventRunner::Stationary(std::make_shared<Vector3Args>(inputData.x, inputData.y, 0));
}

void Joystick::OnPointerUp(engine::PointerEventData& eventData) {
  if (!holding_) return;
  holding_ = false;
  SetJoystickVisibility(false);
  inputData = engine::Vector2::zero();
  EventRunner::HoldFinish(std::make_shared<Vector3Args>(0, 0, 0));
}

engine::Vector2 Joystick::ScreenPosToCanvasPos(engine::Vector2 position) const {
  const engine::Vector2 size = rectTransform ? rectTransform->rect().size() : rectSize;
  return {ToCanvas(position.x, engine::Screen::width(), size.x),
          ToCanvas(position.y, engine::Screen::height(), size.y)};
}

void Joystick::UpdateBackgroundPosition() {
  // startPoint counts from the lower-left corner and the base from the centre: in a 1080 by 1920
  // area, (540, 480) becomes (0, -480).
  backgroundPosition = startPoint - rectSize * 0.5f;
  if (background) {
    background->transform()->SetLocalPosition(
        engine::Vector3(backgroundPosition.x, backgroundPosition.y, 0));
  }
}

void Joystick::SetJoystickVisibility(bool isVisible) {
  if (!showGraphics || !background) return;
  if (!animated) {
    background->gameObject()->SetActive(isVisible);
    return;
  }
  joystickSequence.Kill(false);  // stops where it is: the new animation goes on from there
  // The lambdas capture this handle by value and test it on each call, as the base may be
  // destroyed while the fade runs.
  engine::Handle<engine::CanvasGroup> base = background;
  engine::Tween* fade = engine::Tweens::ToTarget<float>(
      base.get(), [base] { return base ? base->alpha() : 0.0f; },
      [base](float alpha) {
        if (base) base->SetAlpha(alpha);
      },
      isVisible ? 1.0f : 0.0f, showDuration);
  engine::Tween* scale = engine::Tweens::Scale(
      base->transform(), isVisible ? engine::Vector3::one() : engine::Vector3::zero(),
      showDuration);
  scale->SetEase(isVisible ? showEase : hideEase, overShoot);
  engine::Sequence* sequence = engine::Tweens::NewSequence();
  sequence->Append(fade);
  sequence->Join(scale);
  sequence->SetUpdate(true);
  joystickSequence = sequence;
}

void Joystick::ReadRectSize() {
  if (!rectTransform) return;
  // The layout is brought up to date first, otherwise the size read could belong to the previous
  // screen size.
  gameObject()->world().Service<engine::CanvasSystem>().UpdateLayout();
  rectSize = rectTransform->rect().size();
  rectScreenWidth_ = engine::Screen::width();
  rectScreenHeight_ = engine::Screen::height();
}

void Joystick::FollowResize() {
  // The noted sizes start at -1, so a rectangle that was never measured is measured at the first
  // press.
  if (engine::Screen::width() != rectScreenWidth_ || engine::Screen::height() != rectScreenHeight_)
    ReadRectSize();
}

bool Joystick::TakesPresses() const {
  return !inputArea || inputArea->raycastTarget();
}

}  // namespace Vandrel::InputSystem
