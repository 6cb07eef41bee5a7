#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/rx/Disposable.h"

// Moves its object's local position from startPos to endPos and back, once every 2 / `speed`
// seconds of the game clock, shaped by an authored curve; it animates while enabled.
class SineMoveAnimation : public engine::Component {
 public:
  // Starts the per-frame stream, which ends when the component is disabled; enabling the
  // component again starts it again.
  void OnEnable() override;
  // Sets the position for the present game time.
  void Step();

  float speed = 0;              // half waves per second
  engine::Vector3 startPos;     // local position at the wave's ends
  engine::Vector3 endPos;       // local position at its middle
  engine::AnimationCurve ease;  // wave height 0..1 to a weight
  engine::Disposable updater;   // the per-frame subscription
};
