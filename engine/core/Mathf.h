#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// Scalar maths helpers in single precision: interpolation, angle wrapping,
// rounding, clamping and critically damped smoothing. Angles are in degrees
// unless the name says otherwise. The integer overloads take any integer types
// and work in int, so mixed calls such as Max(0, someFloat) pick the float form.
struct Mathf {
  // Pi in single precision.
  static constexpr float PI = 3.14159265358979f;
  // Multiply degrees by this to get radians.
  static constexpr float Deg2Rad = PI / 180.0f;
  // Multiply radians by this to get degrees.
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal): "greater than Epsilon" means "above zero".
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  // Positive infinity, the default "no limit" speed of the smooth-damp functions.
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  // Negative infinity.
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // Value limited to [min, max].
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  // Integer value limited to [min, max].
  template <std::integral V, std::integral A, std::integral B>
  static constexpr int Clamp(V value, A min, B max) {
    const int v = static_cast<int>(value), lo = static_cast<int>(min), hi = static_cast<int>(max);
    return v < lo ? lo : (v > hi ? hi : v);
  }
  // Value limited to [0, 1].
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // a + (b - a) * t with t limited to [0, 1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  // a + (b - a) * t for any t.
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, as a fraction in [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp between two angles the short way round, t limited to [0, 1].
  static float LerpAngle(float a, float b, float t);
  // Hermite ease between from and to, t limited to [0, 1].
  static float SmoothStep(float from, float to, float t);

  // t wrapped into [0, length): Repeat(370, 360) == 10, Repeat(-10, 360) == 350.
  static float Repeat(float t, float length);
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference from current to target angle, in [-180, 180].
  static float DeltaAngle(float current, float target);
  // Steps current toward target by at most maxDelta, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  // MoveTowards for angles: takes the short way round and lands on target.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // True when a and b differ by no more than float noise (relative 1e-6).
  static bool Approximately(float a, float b);

  // Critically damped spring from current toward target that takes about smoothTime
  // seconds and never overshoots. velocity carries the spring's state between calls;
  // smoothTime is floored at 0.0001 s and the speed is limited to maxSpeed.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = Infinity);
  // SmoothDamp toward an angle the short way round (the result is not wrapped).
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed = Infinity);

  // 1 for zero and above, -1 below zero.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  // Absolute value.
  static float Abs(float f) { return std::fabs(f); }
  // Absolute value of an integer.
  template <std::integral T>
  static constexpr int Abs(T value) {
    const int v = static_cast<int>(value);
    return v < 0 ? -v : v;
  }
  // The smaller of two values.
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  // The smaller of two integers.
  template <std::integral A, std::integral B>
  static constexpr int Min(A a, B b) {
    return static_cast<int>(a) < static_cast<int>(b) ? static_cast<int>(a) : static_cast<int>(b);
  }
  // The larger of two values.
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  // The larger of two integers.
  template <std::integral A, std::integral B>
  static constexpr int Max(A a, B b) {
    return static_cast<int>(a) > static_cast<int>(b) ? static_cast<int>(a) : static_cast<int>(b);
  }

  // Square root.
  static float Sqrt(float f) { return std::sqrt(f); }
  // f raised to the power p.
  static float Pow(float f, float p) { return std::pow(f, p); }
  // e raised to the power f.
  static float Exp(float f) { return std::exp(f); }
  // Natural logarithm.
  static float Log(float f) { return std::log(f); }
  // Sine of an angle in radians.
  static float Sin(float radians) { return std::sin(radians); }
  // Cosine of an angle in radians.
  static float Cos(float radians) { return std::cos(radians); }
  // Tangent of an angle in radians.
  static float Tan(float radians) { return std::tan(radians); }
  // Arc-sine, in radians.
  static float Asin(float f) { return std::asin(f); }
  // Arc-cosine, in radians.
  static float Acos(float f) { return std::acos(f); }
  // Arc-tangent, in radians.
  static float Atan(float f) { return std::atan(f); }
  // Angle in radians of the point (x, y) from the x axis, in [-PI, PI].
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Largest whole number not above f.
  static float Floor(float f) { return std::floor(f); }
  // Smallest whole number not below f.
  static float Ceil(float f) { return std::ceil(f); }
  // Nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
  static float Round(float f);
  // Round() as an int (saturated to the int range; NaN gives 0).
  static int RoundToInt(float f);
  // Floor() as an int (saturated to the int range; NaN gives 0).
  static int FloorToInt(float f);
  // Ceil() as an int (saturated to the int range; NaN gives 0).
  static int CeilToInt(float f);
};

}  // namespace engine
