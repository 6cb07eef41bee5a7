#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (collider, mesh and renderer bounds).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  // The empty box at the origin.
  constexpr Bounds() = default;
  // A box of the given centre and full size.
  constexpr Bounds(const Vector3& middle, const Vector3& size)
      : center(middle), extents(size * 0.5f) {}

  // Full size, lower corner and upper corner.
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // Makes the box span min..max.
  void SetMinMax(const Vector3& low, const Vector3& high) {
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
  }
  // Grows the box to hold the point.
  void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  // Whether a point lies inside or on the box.
  constexpr bool Contains(const Vector3& point) const {
    const Vector3 low = min(), high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
  }
  // Whether two boxes overlap or touch.
  constexpr bool Intersects(const Bounds& other) const {
    const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
};

}  // namespace engine
