#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (mesh and renderer bounds).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  // The empty box at the origin.
  constexpr Bounds() = default;
  // A box of the given centre and full size.
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  // Full size, lower corner and upper corner.
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // Makes the box span min..max.
  void SetMinMax(Vector3 min, Vector3 max);
  // Grows the box to hold the point.
  void Encapsulate(Vector3 point);
  // True when the point lies inside or on the surface.
  bool Contains(Vector3 point) const;
};

}  // namespace engine
