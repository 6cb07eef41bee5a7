#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class LineFollower;

// Steering wheels that look toward the next route point while the car drives.
class WheelRotator : public engine::Component {
 public:
  // Looks at the next route point while driving, else sets the first child straight.
  void LateUpdate() override;

  engine::Handle<LineFollower> lineFollower;  // the car's route follower

 private:
  // The child last set straight and its version just after: while the same child keeps that
  // version, neither it nor anything above it has moved, so it is still straight.
  engine::ObjectId straightChild_ = 0;
  std::uint64_t straightVersion_ = 0;
};
