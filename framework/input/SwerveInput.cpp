/*
 * Reports finger movement as input: a press stores the position, each drag sends the scaled step
 * since the stored one and stores the new one, and a release sends zero. All three write into the
 * shared axisArgs payload, which both constructors create, so the handlers use it without a null
 * check. Drags and releases count only while holding_ is set.
 */
#include "framework/input/SwerveInput.h"

#include "engine/render/Screen.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::InputSystem {

using Managers::Events::EventRunner;
using Managers::Events::Vector3Args;

SwerveInput::SwerveInput() : axisArgs(std::make_shared<Vector3Args>()) {}

SwerveInput::SwerveInput(const SwerveInput& other)
    : InputControl(other),
      sensitivity(other.sensitivity),
      lastPosition(other.lastPosition),
      axisArgs(std::make_shared<Vector3Args>(*other.axisArgs)),
      inputArea(other.inputArea),
      holding_(other.holding_) {}

void SwerveInput::Initialize() {
  inputArea = GetComponent<engine::Image>();
}

void SwerveInput::SetInput(bool enabled) {
  if (inputArea) inputArea->SetRaycastTarget(enabled);
}

void SwerveInput::OnPointerDown(engine::PointerEventData& eventData) {
  if (inputArea && !inputArea->raycastTarget()) return;
  holding_ = true;
  lastPosition = engine::Vector3(eventData.position.x, eventData.position.y, 0);
  axisArgs->x = 0;
  axisArgs->y = 0;
  EventRunner::HoldStart(axisArgs);
}

void SwerveInput::OnDrag(engine::PointerEventData& eventData) {
  if (!holding_) return;
  const float scale = ScaledSensitivity();
  // With sensitivity 2 on a screen 1000 pixels wide, moving from 300 to 350 gives 0.002 * 50 =
  // 0.1. The y axis uses the same width-based scale, so equal distances give equal input in both
  // directions.
  axisArgs->x = scale * (eventData.position.x - lastPosition.x);
  axisArgs->y = scale * (eventData.position.y - lastPosition.y);
  EventRunner::Stationary(axisArgs);
  // Without this step the next drag would count the same movement again.
  lastPosition = engine::Vector3(eventData.position.x, eventData.position.y, 0);
}

void SwerveInput::OnPointerUp(engine::PointerEventData& eventData) {
  if (!holding_) return;
  holding_ = false;
  axisArgs->x = 0;
  axisArgs->y = 0;
  EventRunner::HoldFinish(axisArgs);
}

float SwerveInput::ScaledSensitivity() const {
  const int width = engine::Screen::width();
  return width > 0 ? sensitivity / static_cast<float>(width) : 0.0f;
}

}  // namespace Vandrel::InputSystem
