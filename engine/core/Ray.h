#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line from an origin along a direction (normalised when made).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  Ray() = default;
  Ray(const Vector3& from, const Vector3& along) : origin(from), direction(along.normalized()) {}
  // The point `distance` along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
