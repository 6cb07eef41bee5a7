#pragma once

#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 4-component vector (homogeneous points, shader parameters). Converts
// implicitly to and from Vector3 and Vector2 (missing components are 0, extra
// ones dropped). Equality is exact.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // (0, 0, 0, 0).
  constexpr Vector4() = default;
  // (x, y, z, w).
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // (v.x, v.y, v.z, 0).
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  // (v.x, v.y, 0, 0).
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  // (x, y, z), w dropped.
  constexpr operator Vector3() const { return {x, y, z}; }
  // (x, y), z and w dropped.
  constexpr operator Vector2() const { return {x, y}; }

  // (0, 0, 0, 0).
  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // (1, 1, 1, 1).
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Component by index: 0 x, 1 y, 2 z, anything else w.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Component by index: 0 x, 1 y, 2 z, anything else w.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  // Length.
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Squared length.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // This vector with length 1, or zero when the length is tiny (1e-5 or less).
  Vector4 normalized() const;
  // Makes this vector length 1 (or zero when it is tiny).
  void Normalize() { *this = normalized(); }
  // "(x, y, z, w)" with two decimals, for logs.
  std::string ToString() const;

  // Dot product.
  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Distance between two points.
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  // Linear blend from a to b, t limited to [0, 1].
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Linear blend from a to b for any t.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  // Steps current toward target by at most maxDistanceDelta, never past it.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  // Component-wise product.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Component-wise minimum.
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  // Component-wise maximum.
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  // Adds component-wise.
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  // Subtracts component-wise.
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  // Negates.
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  // Scales by a number.
  friend constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
  }
  // Scales by a number.
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  // Divides by a number.
  friend constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
  }
  // Exact component-wise equality.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  // Adds in place.
  constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
  // Subtracts in place.
  constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
  // Scales in place.
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  // Divides in place.
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
};

}  // namespace engine
