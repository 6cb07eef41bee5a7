#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace Vandrel::Utility::Triangulator {

// Cuts a simple polygon (outline clockwise or anticlockwise) into triangles by ear clipping.
// Made for one polygon; every Triangulate gives the same result.
class Triangulator {
 public:
  explicit Triangulator(std::vector<engine::Vector2> points);

  // Indices into the points, three per triangle, clockwise with x right and y up. An outline
  // with fewer than three points gives none; one on which no ear can be found (crossing
  // itself, repeated points, all points on a line) gives the triangles clipped before the
  // search gave up, anticlockwise and in clipping order.
  std::vector<int> Triangulate() const;

 private:
  // Signed area by the shoelace formula: positive for an anticlockwise outline.
  float Area() const;
  // Whether the corner at remaining positions u, v, w of V is an ear: strictly convex and
  // holding none of the other n - 3 remaining points (a point on its edge blocks it).
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  // Whether P lies inside the anticlockwise triangle A, B, C or on its edge.
  static bool InsideTriangle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C,
                             engine::Vector2 P);

  std::vector<engine::Vector2> m_points;
};

}  // namespace Vandrel::Utility::Triangulator
