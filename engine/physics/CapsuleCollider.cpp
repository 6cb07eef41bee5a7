/*
 * Turns an authored capsule's size and its object's scale into the world-unit radius and half
 * segment that ColliderShape holds.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::Shape(const Vector3& scale) const {
  return CapsuleShape(radius, height, direction, scale);
}

ColliderShape CapsuleCollider::CapsuleShape(float radius, float height, int direction,
                                            const Vector3& scale) {
  const int axis = std::clamp(direction, 0, 2);
  const float along = std::fabs(scale[axis]);
  const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
  const float r = std::fabs(radius) * across;
  const float halfLength = std::fabs(height) * along * 0.5f;
  // The round ends come out of the length: radius 0.5 and height 2 at scale 1 leave a half segment
  // of 0.5, while a height under the diameter leaves 0, a sphere.
  return ColliderShape::Capsule(r, std::max(0.0f, halfLength - r), axis);
}

}  // namespace engine
