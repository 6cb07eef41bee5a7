#pragma once

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// A 3D point or direction in world or local space: y up, x right, z forward,
// left-handed. Converts implicitly to and from Vector2 (z dropped / z = 0).
// Equality is exact; use Approximately for a tolerance.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  // (0, 0, 0).
  constexpr Vector3() = default;
  // (x, y, z); z defaults to 0.
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  // (v.x, v.y, 0).
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  // (x, y), z dropped.
  constexpr operator Vector2() const { return {x, y}; }

  // (0, 0, 0).
  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  // (1, 1, 1).
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  // (0, 1, 0).
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  // (0, -1, 0).
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  // (-1, 0, 0).
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  // (1, 0, 0).
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  // (0, 0, 1).
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  // (0, 0, -1).
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Component by index: 0 is x, 1 is y, anything else z.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  // Component by index: 0 is x, 1 is y, anything else z.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  // Length.
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Squared length (cheaper, for comparisons).
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // This direction with length 1, or zero when the length is tiny (1e-5 or less).
  Vector3 normalized() const;
  // Makes this vector length 1 (or zero when it is tiny).
  void Normalize() { *this = normalized(); }
  // The vector with length 1, or zero when it is tiny.
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  // "(x, y, z)" with two decimals, for logs.
  std::string ToString() const;

  // Dot product.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross product; in this left-handed frame Cross(up, forward) == right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Distance between two points.
  static float Distance(Vector3 a, Vector3 b);
  // Linear blend from a to b, t limited to [0, 1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  // Linear blend from a to b for any t.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  // Steps current toward target by at most maxDistanceDelta, never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unsigned angle between two directions in degrees, [0, 180]; 0 if either is zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle from one direction to another in degrees, signed by which way it turns
  // about axis (positive when Cross(from, to) points along axis).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // The part of v along onNormal (zero when onNormal is zero).
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // v with its part along planeNormal removed.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // The vector shortened to maxLength if it is longer.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Component-wise minimum.
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  // Component-wise maximum.
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Mirror of a direction off a surface with the given unit normal.
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  // Critically damped spring toward target per component (see Mathf::SmoothDamp); the
  // speed limit applies to the whole vector and a step that would pass target lands on it.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity);
  // True when the two points are within 1e-5 of each other.
  static bool Approximately(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

  // Adds component-wise.
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  // Subtracts component-wise.
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  // Negates.
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  // Scales by a number.
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  // Scales by a number.
  friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
  // Divides by a number.
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  // Exact component-wise equality.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }

  // Adds in place.
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  // Subtracts in place.
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  // Scales in place.
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  // Divides in place.
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
};

}  // namespace engine
