/*
 * Cuts an outline into triangles by clipping one convex corner at a time from a shrinking list of
 * point indices. Area settles the direction in which that list is walked, Snip accepts or refuses
 * a corner, and InsideTriangle does the containment test for it. The points themselves stay
 * unchanged, so the indices returned refer to the order the caller gave.
 */
#include "framework/utility/Triangulator.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Vandrel::Utility::Triangulator {

namespace {

float Cross(engine::Vector2 a, engine::Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

Triangulator::Triangulator(std::vector<engine::Vector2> points) : m_points(std::move(points)) {}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> indices;
  const int n = static_cast<int>(m_points.size());
  if (n < 3) return indices;
  // Walk the outline anticlockwise whichever way it was given.
  std::vector<int> V(n);
  const bool anticlockwise = Area() > 0;
  for (int i = 0; i < n; ++i) V[i] = anticlockwise ? i : n - 1 - i;

  int nv = n;
  // Each clip resets this, so with 5 points left the search ends after 10 failed corners in a row.
  int count = 2 * nv;  // tries left before the search gives up
  indices.reserve(3 * (n - 2));
  for (int v = nv - 1; nv > 2;) {
    if (count <= 0) return indices;
    --count;
    // Erasing the last position leaves v equal to nv, so it wraps to 0 here.
    int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    int w = v + 1 < nv ? v + 1 : 0;
    if (Snip(u, v, w, nv, V)) {
      indices.push_back(V[u]);
      indices.push_back(V[v]);
      indices.push_back(V[w]);
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  // Reverses the corners within each triangle too, so 3,0,1 then 1,2,3 becomes 3,2,1 then 1,0,3.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

float Triangulator::Area() const {
  const int n = static_cast<int>(m_points.size());
  float area = 0;
  for (int p = n - 1, q = 0; q < n; p = q++) {
    area += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
  }
  return area * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  const engine::Vector2 A = m_points[V[u]];
  const engine::Vector2 B = m_points[V[v]];
  const engine::Vector2 C = m_points[V[w]];
  // Twice the signed area of A, B, C; a reflex or flat corner falls below the threshold.
  if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < engine::Mathf::Epsilon) {
    return false;
  }
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
  }
  return true;
}

bool Triangulator::InsideTriangle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C,
                                  engine::Vector2 P) {
  return Cross(C - B, P - B) >= 0 && Cross(A - C, P - C) >= 0 && Cross(B - A, P - A) >= 0;
}

}  // namespace Vandrel::Utility::Triangulator
