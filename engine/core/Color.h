#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

// A colour with red, green, blue and alpha channels, normally in [0, 1]
// (arithmetic may leave that range; nothing clamps implicitly). Alpha
// defaults to 1, so Color() is opaque black. Equality is exact.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  // Opaque black.
  constexpr Color() = default;
  // The given channels; alpha defaults to opaque.
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  // (x, y, z, w) as (r, g, b, a).
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  // (r, g, b, a) as (x, y, z, w).
  constexpr operator Vector4() const { return {r, g, b, a}; }

  // (1, 1, 1, 1).
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  // (0, 0, 0, 1).
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // (1, 0, 0, 1).
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  // (0, 1, 0, 1).
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  // (0, 0, 1, 1).
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // (0, 0, 0, 0): fully transparent.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // A warm yellow, bytes (255, 235, 4): (1, 0.92, 0.016, 1), not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  // (0.5, 0.5, 0.5, 1).
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  // (0, 1, 1, 1).
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  // (1, 0, 1, 1).
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }

  // Channel-wise blend from a to b, t limited to [0, 1].
  static constexpr Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Channel-wise blend from a to b for any t.
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // Reads "#RRGGBB" or "#RRGGBBAA" (the '#' optional, hex digits in either case) into
  // out; alpha is 1 without AA. Returns false and leaves out untouched otherwise.
  static bool FromHex(std::string_view text, Color& out);
  // "RRGGBB" in upper-case hex, each channel clamped to [0, 1] and rounded.
  std::string ToHex() const;
  // "RRGGBBAA" in upper-case hex, each channel clamped to [0, 1] and rounded.
  std::string ToHexRGBA() const;
  // "RGBA(r, g, b, a)" with three decimals, for logs.
  std::string ToString() const;

  // Adds channel-wise.
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // Subtracts channel-wise.
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Multiplies channel-wise (tinting).
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Scales every channel, alpha included.
  friend constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
  }
  // Scales every channel, alpha included.
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  // Divides every channel, alpha included.
  friend constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
  }
  // Exact channel-wise equality.
  friend constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

}  // namespace engine
