/*
 * Two-dimensional vector maths: normalizing, interpolation, stepping, angles and smoothing.
 * Results depend on the arguments alone, except that SmoothDamp carries its motion between calls
 * in the caller's velocity. SignedAngle adds a sign to Angle, and SmoothDamp limits its gap with
 * ClampMagnitude.
 */
#include "engine/core/Vector2.h"

#include "engine/core/MathFormat.h"

namespace engine {

Vector2 Vector2::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

std::string Vector2::ToString() const {
  return FormatTuple({x, y}, 2);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
  return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 toTarget = target - current;
  float sqrDistance = toTarget.sqrMagnitude();
  // A negative step moves away from the target, so it skips the arrival test: squared, -10 would
  // pass as reaching a target 5 away.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  // atan2 of |cross| and dot stays accurate for tiny and near-opposite angles.
  if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return 0.0f;
  float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // Counterclockwise is positive: (1,0) to (0,1) has cross product 1, giving +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqrLength = v.sqrMagnitude();
  // Also returns a zero vector before the division below.
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  // Needs a unit normal: (1,-1) off (0,1) gives (1,1).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) by a polynomial, so a longer frame decays further.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Capping the gap limits the speed; the goal is then measured from current.
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector2 goal = current - change;
  Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = goal + (change + temp) * decay;
  // Positive once output has passed the target: from 0 towards 10, reaching 11 gives 10 * 1, so it
  // stops there.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
