#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

// Printing and tolerance checks for the maths types in test failures.
namespace engine {

inline void PrintTo(Vector2 v, std::ostream* out) {
  *out << v.ToString();
}
inline void PrintTo(Vector3 v, std::ostream* out) {
  *out << v.ToString();
}
inline void PrintTo(Vector4 v, std::ostream* out) {
  *out << v.ToString();
}
inline void PrintTo(Quaternion q, std::ostream* out) {
  *out << q.ToString() << " euler " << q.eulerAngles().ToString();
}
inline void PrintTo(Color c, std::ostream* out) {
  *out << c.ToString();
}

// Every component of a within tolerance of b.
inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
  Vector3 d = a - b;
  if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString() << " (diff " << d.x
                                       << ", " << d.y << ", " << d.z << ")";
}

// a and b are the same rotation to within degrees.
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 1e-3f) {
  float angle = Quaternion::Angle(a, b);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << a.ToString() << " vs " << b.ToString() << " differ by " << angle << " degrees";
}

// The difference of two angles in degrees, wrapped into [-180, 180].
inline float AngleGap(float a, float b) {
  float gap = std::fmod(a - b, 360.0f);
  if (gap > 180.0f) gap -= 360.0f;
  if (gap < -180.0f) gap += 360.0f;
  return gap;
}

}  // namespace engine
