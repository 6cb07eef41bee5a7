#pragma once

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"

namespace engine {

// A 2D point or direction (screen and canvas positions, sizes, stick input).
// y points up. Equality is exact; use Approximately for a tolerance.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // (0, 0).
  constexpr Vector2() = default;
  // (x, y).
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // (0, 0).
  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  // (1, 1).
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  // (0, 1).
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  // (0, -1).
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  // (-1, 0).
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  // (1, 0).
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Component by index: 0 is x, anything else y.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  // Component by index: 0 is x, anything else y.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  // Length.
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Squared length (cheaper, for comparisons).
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // This direction with length 1, or zero when the length is tiny (1e-5 or less).
  Vector2 normalized() const;
  // Makes this vector length 1 (or zero when it is tiny).
  void Normalize() { *this = normalized(); }
  // "(x, y)" with two decimals, for logs.
  std::string ToString() const;

  // Dot product.
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Distance between two points.
  static float Distance(Vector2 a, Vector2 b);
  // Linear blend from a to b, t limited to [0, 1].
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // Linear blend from a to b for any t.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  // Steps current toward target by at most maxDistanceDelta, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Component-wise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unsigned angle between two directions in degrees, [0, 180]; 0 if either is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Angle from one direction to another in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  // The vector shortened to maxLength if it is longer.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Component-wise minimum.
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  // Component-wise maximum.
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Mirror of a direction off a surface with the given unit normal.
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // The direction turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Critically damped spring toward target per component (see Mathf::SmoothDamp); the
  // speed limit applies to the whole vector and a step that would pass target lands on it.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity);
  // True when the two points are within 1e-5 of each other.
  static bool Approximately(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

  // Adds component-wise.
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  // Subtracts component-wise.
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Negates.
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  // Scales by a number.
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  // Scales by a number.
  friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
  // Divides by a number.
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  // Exact component-wise equality.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

  // Adds in place.
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  // Subtracts in place.
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  // Scales in place.
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  // Divides in place.
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

}  // namespace engine
