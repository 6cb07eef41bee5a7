/*
 * Halves the scaled size per axis, dropping signs: size 2 at scale -3 gives half extent 3.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider::Shape(const Vector3& scale) const {
  const Vector3 scaled = Vector3::Scale(size, scale);
  return ColliderShape::Box(Vector3(std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)) *
                            0.5f);
}

}  // namespace engine
