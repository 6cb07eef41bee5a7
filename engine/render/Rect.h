#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: the lower-left corner (x, y) and a size. Screen rectangles are
// in pixels with the origin at the bottom left; UI rectangles are in their object's space.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // The empty rectangle at the origin.
  constexpr Rect() = default;
  // Corner (x, y) and size.
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  // Corner and size as vectors.
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  // The rectangle from its lower and upper bounds.
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // Bounds and measures.
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // True when the point lies inside or on the edge.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
  }
  // The point at normalised coordinates (0,0 lower left .. 1,1 upper right).
  constexpr Vector2 PointAt(Vector2 normalized) const {
    return {x + width * normalized.x, y + height * normalized.y};
  }
  // "(x:.., y:.., width:.., height:..)" with two decimals, for logs and test messages.
  std::string ToString() const;

  // Exact equality.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

}  // namespace engine
