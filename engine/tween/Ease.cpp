/*
 * Turns linear progress into eased progress with closed formulas and no state. EaseValue settles
 * both ends itself, then picks a curve family by the ease; each family function picks its in, out
 * or in-out form, with in-out as the default case. The family functions therefore only see t
 * strictly between 0 and 1, and some of them depend on that.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;

float InPower(float t, int power) {
  return std::pow(t, static_cast<float>(power));
}

// The in curve turned half round: squared, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) {
  return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}

float InOutPower(float t, int power) {
  const float p = static_cast<float>(power);
  // The factor 2^(p-1) makes both halves meet at 0.5. For power 2, t = 0.25 gives 2 * 0.0625 =
  // 0.125, and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875 from the line below.
  if (t < 0.5f) return std::pow(2.0f, p - 1.0f) * std::pow(t, p);
  return 1.0f - std::pow(-2.0f * t + 2.0f, p) * 0.5f;
}

// Four parabolas with the same steepness n, which is d squared, so each arc reaches 1 exactly
// where the next begins. The offsets are the low points: on the second arc t runs 0.5 / d to
// either side of 1.5 / d, giving 0.25 + 0.75 = 1 at its edges and 0.75 in the middle. Changing one
// constant alone opens a jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Sine(Ease ease, float t) {
  switch (ease) {
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    default:
      return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
  }
}

// These curves miss their ends slightly: InExpo would give 2^-10, about 0.001, at t = 0. The end
// checks in EaseValue hide that.
float Expo(Ease ease, float t) {
  switch (ease) {
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    default:
      if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f;
      return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
  }
}

// Arcs of a circle; InCirc at t = 0.6 gives 1 - sqrt(0.64) = 0.2. Outside 0 to 1 the square roots
// could get a negative number and return NaN.
float Circ(Ease ease, float t) {
  switch (ease) {
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
      if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
      return (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
  }
}

// `s` sets how far the curve swings past its ends. With 1.70158, InBack at t = 0.5 gives about
// -0.088 and OutBack about 1.088, so callers must accept values outside 0 to 1.
float Back(Ease ease, float t, float s) {
  switch (ease) {
    case Ease::InBack:
      return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    default: {
      // The in-out form uses a larger overshoot, as each half covers only half the range.
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
    }
  }
}

// A sine wave under an exponential envelope. With c4 one wave takes 0.3 of the progress, with c5
// 0.225. OutElastic at t = 0.5 gives 1 + 2^-5 * 0.5 = 1.015625, just past the end.
float Elastic(Ease ease, float t) {
  constexpr float c4 = 2.0f * Mathf::PI / 3.0f;
  constexpr float c5 = 2.0f * Mathf::PI / 4.5f;
  switch (ease) {
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    default:
      if (t < 0.5f)
        return -std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5) * 0.5f;
      return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) * 0.5f +
             1.0f;
  }
}

float Bounce(Ease ease, float t) {
  switch (ease) {
    case Ease::InBounce:
      // The in form is the out form mirrored in time and value; the in-out form plays both at half
      // size, meeting at 0.5.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    default:
      if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
      return (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
}

// In, out or in-out of a power curve, by the ease's place in its group of three.
float Power(Ease ease, Ease groupStart, int power, float t) {
  // Depends on the enum listing each group as In, Out, InOut without gaps: OutCubic minus InCubic
  // is 1. Reordering Ease would silently pick other curves.
  const int which = static_cast<int>(ease) - static_cast<int>(groupStart);
  if (which == 0) return InPower(t, power);
  if (which == 1) return OutPower(t, power);
  return InOutPower(t, power);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
  // Returns the ends exactly, without rounding error, and clamps progress that lies outside the
  // range.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
      return Sine(ease, t);
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
      return Power(ease, Ease::InQuad, 2, t);
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
      return Power(ease, Ease::InCubic, 3, t);
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
      return Power(ease, Ease::InQuart, 4, t);
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
      return Power(ease, Ease::InQuint, 5, t);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return Circ(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(ease, t, overshoot);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
      return Bounce(ease, t);
  }
  // Reached only by a value that is no listed ease; it is treated as linear.
  return t;
}

}  // namespace engine
