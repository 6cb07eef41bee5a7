#pragma once

#include "engine/core/EventArgs.h"
#include "engine/core/Vector3.h"

namespace Vandrel::Managers::Events {

// Payload of OnHoldStart, OnStationary and OnHoldFinish: a pointer position or offset.
class Vector3Args : public engine::EventArgs {
 public:
  Vector3Args() = default;
  explicit Vector3Args(const engine::Vector3& vector) { FromVector(vector); }
  Vector3Args(float x, float y, float z) : x(x), y(y), z(z) {}

  // Overwrites x, y, z with the vector.
  void FromVector(const engine::Vector3& vector) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
  }
  // Sets x, y, z to 0.
  void Reset() { x = y = z = 0; }
  // Copies x, y, z into toVector3 and returns it.
  engine::Vector3 ToVector() {
    toVector3 = engine::Vector3(x, y, z);
    return toVector3;
  }

  float x = 0;
  float y = 0;
  float z = 0;
  engine::Vector3 toVector3;
};

}  // namespace Vandrel::Managers::Events
