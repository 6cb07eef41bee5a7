/*
 * Builds the world-sized sphere from absolute values: radius 0.5 under scale (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::Shape(const Vector3& scale) const {
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return ColliderShape::Sphere(std::fabs(radius) * largest);
}

}  // namespace engine
