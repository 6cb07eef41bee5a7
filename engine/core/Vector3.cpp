/*
 * Computes lengths, blends, angles, projections and spring steps for 3D vectors from their
 * arguments alone; only SmoothDamp writes to one, its velocity. Several methods compare squared
 * lengths first and take a square root or divide only once the length is known to be usable.
 * SignedAngle builds on Angle, ProjectOnPlane on Project, and SmoothDamp on ClampMagnitude.
 */
#include "engine/core/Vector3.h"

#include "engine/core/MathFormat.h"

namespace engine {

Vector3 Vector3::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

std::string Vector3::ToString() const {
  return FormatTuple({x, y, z}, 2);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
  return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // The zero test keeps the division below from dividing by zero. A negative maxDistanceDelta
  // never arrives and moves away: -2 from (0, 0, 0) with target (10, 0, 0) gives (-2, 0, 0).
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  // atan2 of |cross| and dot stays accurate for tiny and near-opposite angles.
  if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return 0.0f;
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < Mathf::Epsilon) return zero();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
  // 0) gives 6 / 4 = 1.5, so (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  // The same spring as Mathf::SmoothDamp, with the speed limit on the whole vector.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Polynomial approximation of exp(-x).
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Shortening the remaining distance is what caps the speed.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 goal = current - change;
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = goal + (change + temp) * decay;
  // A positive dot product means output lies beyond target as seen from current.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
