#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Vandrel::Utility {

// Turns its object at a constant speed about its own axes, on game time.
class SimpleRotator : public engine::Component {
 public:
  void Update() override;

  engine::Vector3 rotationSpeed;  // degrees per second about the own x, y and z axes
};

}  // namespace Vandrel::Utility
