#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Vector2.h"

namespace engine {

// Stand-in for the on-screen joystick: a horizontal and a vertical value in -1..1. A press
// inside the touch area sets the stick's centre there; while held, the pointer's offset from
// that centre divided by `radius` is the input (at most 1 long). With no drag under way the
// arrow keys and W, A, S, D push the stick instead, diagonals at full length. The values are
// worked out at the frame's Input phase, so every Update of the frame reads the same ones.
class JoystickInput : public Component {
 public:
  // Bottom-left corner of the touch area in window pixels (origin at the bottom left).
  Vector2 touchAreaPosition;
  // Size of the touch area in pixels; zero in either direction means the whole window.
  Vector2 touchAreaSize;
  // Pixels of pointer travel that push the stick fully.
  float radius = 75.0f;
  // Inputs shorter than this (0..1) read as zero.
  float deadZone = 0.0f;
  // When set, a pointer beyond `radius` drags the stick's centre along behind it.
  bool dynamic = false;
  // When set, an axis reads only -1, 0 or 1.
  bool snapX = false;
  bool snapY = false;
  // Whether the arrow keys and W, A, S, D drive the stick.
  bool keyboard = true;

  // The stick's horizontal value, -1 (left) to 1 (right).
  float Horizontal() const { return value_.x; }
  // The stick's vertical value, -1 (down) to 1 (up).
  float Vertical() const { return value_.y; }
  // Both values together.
  Vector2 Direction() const { return value_; }
  // True while a press that began in the touch area is held.
  bool isDragging() const { return dragging_; }

  // Starts reading input each frame.
  void OnEnable() override;
  // Stops reading; the stick reads zero.
  void OnDisable() override;

 private:
  void ReadInput();
  bool InTouchArea(Vector2 point) const;
  Vector2 PointerValue(Vector2 pointer);
  static Vector2 KeyValue();
  Vector2 Shape(Vector2 raw) const;

  FrameHook hook_;
  bool dragging_ = false;
  Vector2 centre_;
  Vector2 value_;
};

}  // namespace engine
