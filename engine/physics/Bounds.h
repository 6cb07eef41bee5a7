#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world space, given by its centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& middle, const Vector3& size)
      : center(middle), extents(size * 0.5f) {}
  // Full size, lowest and highest corners.
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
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
