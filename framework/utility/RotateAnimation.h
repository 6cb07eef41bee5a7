#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/rx/Disposable.h"

// Loops its object's local rotation from one set of Euler angles to another, `speed` times a
// second along an authored curve, following the game clock; it animates while enabled.
class RotateAnimation : public engine::Component {
 public:
  // Starts the per-frame stream, which ends when the component is disabled.
  void OnEnable() override;
  // Sets the rotation for the present game time.
  void Step();

  float speed = 0;              // loops per second
  float offset = 0;             // seconds added to the game clock
  engine::Vector3 from;         // Euler angles at the loop's start, degrees
  engine::Vector3 to;           // Euler angles at its end, degrees
  engine::AnimationCurve ease;  // loop progress 0..1 to a weight
  engine::Disposable updater;   // the per-frame subscription
};
