#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A simple follow camera: moves smoothly behind a target and looks at it.
class CameraController : public engine::Component {
 public:
  // Moves toward target + offset by smoothSpeed of the way, then looks at the target.
  void FixedUpdate() override;

  engine::Handle<engine::Transform> target;  // what to follow, or none
  float smoothSpeed = 0.125f;                // share of the way moved per step
  engine::Vector3 offset;                    // offset from the target
};
