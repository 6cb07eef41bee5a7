#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LineFollower;

// Steering wheels that look toward the next route point while the car drives.
class WheelRotator : public engine::Component {
 public:
  // Looks at the next route point while driving, else sets the first child straight.
  void LateUpdate() override;

  engine::Handle<LineFollower> lineFollower;  // the car's route follower
};
