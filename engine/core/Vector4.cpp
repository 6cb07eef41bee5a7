/*
 * Normalizes, formats and steps four-component vectors, with w counted like the other three in
 * each length.
 */
#include "engine/core/Vector4.h"

#include "engine/core/MathFormat.h"

namespace engine {

Vector4 Vector4::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

std::string Vector4::ToString() const {
  return FormatTuple({x, y, z, w}, 2);
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  Vector4 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // Returning target itself gives an exact arrival, and the zero test keeps the division below
  // from dividing by zero.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

}  // namespace engine
