#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Converts a whole-number float to int without undefined behaviour: values past
// the int range saturate and NaN gives 0.
int ToIntSaturated(float whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
  // A tiny negative t wraps to length itself in float; that is the same place as 0.
  return wrapped >= length ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
  float scale = Max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < Max(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  // Critically damped spring with a cheap approximation of exp(-omega * dt).
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;
  // A step that would carry past the target lands on it and stops there.
  if ((target - current) * (output - target) > 0.0f) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float deltaTime, float maxSpeed) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float Mathf::Round(float f) {
  const float down = std::floor(f);
  const float fraction = f - down;  // exact for floats
  if (fraction > 0.5f) return down + 1.0f;
  if (fraction < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int Mathf::RoundToInt(float f) {
  return ToIntSaturated(Round(f));
}

int Mathf::FloorToInt(float f) {
  return ToIntSaturated(std::floor(f));
}

int Mathf::CeilToInt(float f) {
  return ToIntSaturated(std::ceil(f));
}

}  // namespace engine
