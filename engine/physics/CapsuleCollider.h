#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule collider: a cylinder with round ends lying along one local axis around
// `center`. `height` is the full length, ends included.
class CapsuleCollider : public Collider {
 public:
  // Radius of the round ends and the body, in local units.
  float radius = 0.5f;
  // Full length from end to end, in local units.
  float height = 2.0f;
  // The local axis it lies along: 0 x, 1 y, 2 z.
  int direction = 1;

  ColliderShape Shape(const Vector3& scale) const override;

  // The capsule solid for these dimensions and scale (shared with the character controller).
  static ColliderShape CapsuleShape(float radius, float height, int direction,
                                    const Vector3& scale);
};

}  // namespace engine
