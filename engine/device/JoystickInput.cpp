/*
 * Turns pointer drags or keys into one stick vector per frame. While enabled, a hook runs
 * ReadInput, which updates the drag state, picks PointerValue or KeyValue as the source and passes
 * the result through Shape into the stored value.
 */
#include "engine/device/JoystickInput.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

float SnapAxis(float value) {
  if (value > 0.0f) return 1.0f;
  if (value < 0.0f) return -1.0f;
  return 0.0f;
}

float KeyAxis(const char* negative, const char* negativeLetter, const char* positive,
              const char* positiveLetter) {
  float axis = 0.0f;
  if (Input::GetKey(positive) || Input::GetKey(positiveLetter)) axis += 1.0f;
  if (Input::GetKey(negative) || Input::GetKey(negativeLetter)) axis -= 1.0f;
  return axis;
}

}  // namespace

void JoystickInput::OnEnable() {
  World& world = gameObject()->world();
  world.Service<InputState>();  // applies the frame's events; its hook sorts before ours
  hook_ = FrameHook(world, FramePhase::Input, HookOrder::kJoystickInput, [this] { ReadInput(); });
}

void JoystickInput::OnDisable() {
  hook_.Reset();
  // Ending the drag here means a pointer still held when the component is enabled again needs a
  // new press.
  dragging_ = false;
  value_ = Vector2();
}

void JoystickInput::ReadInput() {
  const InputState& input = gameObject()->world().Service<InputState>();
  if (input.pressedThisFrame && !dragging_ && InTouchArea(input.pointer)) {
    dragging_ = true;
    centre_ = input.pointer;
  }
  // Tested after the press, so a press and release within one frame leaves no drag and the keys
  // are read.
  if (dragging_ && !input.held) dragging_ = false;
  if (dragging_) {
    value_ = Shape(PointerValue(input.pointer));
  } else {
    value_ = Shape(keyboard ? KeyValue() : Vector2());
  }
}

bool JoystickInput::InTouchArea(Vector2 point) const {
  const bool wholeWidth = touchAreaSize.x <= 0.0f;
  const bool wholeHeight = touchAreaSize.y <= 0.0f;
  const Vector2 offset = point - touchAreaPosition;
  const bool inX = wholeWidth || (offset.x >= 0.0f && offset.x <= touchAreaSize.x);
  const bool inY = wholeHeight || (offset.y >= 0.0f && offset.y <= touchAreaSize.y);
  return inX && inY;
}

Vector2 JoystickInput::PointerValue(Vector2 pointer) {
  const float reach = radius > 0.0f ? radius : 1.0f;
  Vector2 offset = pointer - centre_;
  const float length = offset.magnitude();
  if (length > reach) {
    // Uses the full offset, so it must come before the offset is shortened. With reach 75 and the
    // pointer 100 to the right, the centre moves 25 right and the value is (1, 0).
    if (dynamic) centre_ = centre_ + offset * ((length - reach) / length);
    offset = offset * (reach / length);
  }
  return offset / reach;
}

Vector2 JoystickInput::KeyValue() {
  Vector2 value(KeyAxis("left", "a", "right", "d"), KeyAxis("down", "s", "up", "w"));
  const float length = value.magnitude();
  // Right and up together give (1, 1), scaled to about (0.71, 0.71); opposite keys cancel to 0.
  return length > 1.0f ? value / length : value;
}

Vector2 JoystickInput::Shape(Vector2 raw) const {
  // Tested before snapping, which would turn even a tiny push into a full one. With both snaps on,
  // (0.1, 0.9) becomes (1, 1).
  if (raw.magnitude() < deadZone) return Vector2();
  if (snapX) raw.x = SnapAxis(raw.x);
  if (snapY) raw.y = SnapAxis(raw.y);
  return raw;
}

}  // namespace engine
