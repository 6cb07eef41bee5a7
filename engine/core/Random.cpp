#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

// A draw in [-1, 1].
float Signed() {
  return Random::value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Generator().seed(seed);
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
  // Draws below 2^32 mod span would favour the low values; draw again.
  const uint32_t reject = (0u - span) % span;
  uint32_t draw = Generator()();
  while (draw < reject) draw = Generator()();
  return static_cast<int>(int64_t{minInclusive} + draw % span);
}

float Random::Range(float min, float max) {
  const float t = value();
  // This form lands exactly on min at t = 0 and on max at t = 1.
  const float result = min * (1.0f - t) + max * t;
  return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps: every result is a float, 0 and 1 included.
  return static_cast<float>(Generator()() >> 8) / 16777215.0f;
}

Vector3 Random::insideUnitSphere() {
  while (true) {
    Vector3 p{Signed(), Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  while (true) {
    Vector2 p{Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  while (true) {
    Vector3 p{Signed(), Signed(), Signed()};
    float sqrLength = p.sqrMagnitude();
    if (sqrLength <= 1.0f && sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
  }
}

Quaternion Random::rotation() {
  // Uniform over rotations (Shoemake's method).
  const double u1 = value(), u2 = value() * 2.0 * std::numbers::pi,
               u3 = value() * 2.0 * std::numbers::pi;
  const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
  return Quaternion(static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                    static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3)))
      .normalized();
}

}  // namespace engine
