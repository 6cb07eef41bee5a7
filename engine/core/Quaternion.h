#pragma once

#include <string>

#include "engine/core/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Frame: y up, x right, z forward, left-handed;
// a positive angle about an axis turns clockwise as seen from the axis's tip
// (+90 about y turns forward into right, +90 about x turns forward into down,
// +90 about z turns right into up). Euler angles are degrees applied z
// first, then x, then y: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right)
// * AngleAxis(z, forward). Equality is approximate: two quaternions are equal
// when they describe the same rotation to within about 0.16 degrees.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // The identity rotation (unlike a zero quaternion, safe to use as is).
  constexpr Quaternion() = default;
  // The raw components; the caller keeps them unit length.
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  // No rotation.
  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // Rotation by Euler angles in degrees: z first, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  // Rotation by Euler angles (x, y, z) in degrees: z first, then x, then y.
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Rotation of the given degrees about axis (identity for a zero axis).
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation whose forward (z) is along forward and whose up is as close to up
  // as possible. A zero forward gives identity (see LookRotationOr). When forward
  // is parallel to up, the shortest turn from the world forward is used.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // LookRotation, but fallback when forward is zero (callers keeping the present rotation).
  static Quaternion LookRotationOr(Vector3 forward, Vector3 up, Quaternion fallback);
  // The shortest rotation that turns direction from into direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Spherical blend from a to b the short way round, t limited to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Spherical blend for any t (beyond 1 keeps turning, below 0 turns back).
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend the short way round, t limited to [0, 1] (cheaper than Slerp).
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most maxDegrees, landing on to when within reach.
  // A negative maxDegrees turns away from to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Angle in degrees, [0, 180], of the rotation that takes a to b.
  static float Angle(Quaternion a, Quaternion b);
  // The opposite rotation (conjugate of a unit quaternion).
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // 4D dot product; +-1 for the same rotation.
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // q scaled to unit length (identity when q is near zero).
  static Quaternion Normalize(Quaternion q) { return q.normalized(); }

  // This rotation scaled to unit length (identity when it is near zero).
  Quaternion normalized() const;
  // Scales this quaternion to unit length (identity when it is near zero).
  void Normalize() { *this = normalized(); }
  // The Euler angles (x, y, z) in degrees, each in [0, 360), that Euler() turns
  // back into this rotation. At x = +-90 (gimbal lock) z is 0 and y carries the turn.
  Vector3 eulerAngles() const;
  // Angle in degrees and unit axis of this rotation (angle 0, axis right for identity).
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  // "(x, y, z, w)" with five decimals, for logs.
  std::string ToString() const;

  // Rotation b followed by rotation a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // The vector v rotated by q.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
  }
  // Same rotation to within about 0.16 degrees (|Dot| > 0.999999); q and -q are equal.
  friend bool operator==(Quaternion a, Quaternion b);
  // Applies another rotation after this one's own: *this = *this * q.
  constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
};

}  // namespace engine
