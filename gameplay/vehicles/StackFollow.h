#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// Copies another object's world placement every frame.
class StackFollow : public engine::Component {
 public:
  // Takes the world position and rotation of `stackpos`.
  void Update() override;

  engine::Handle<engine::Transform> stackpos;  // the object whose placement is copied
};
