#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace Vandrel::Utility {

// A pair of whole numbers saved with authored content.
struct KTVector2Int {
  KTVector2Int() = default;
  KTVector2Int(int x, int y) : X(x), Y(y) {}
  // Each component truncated toward zero.
  explicit KTVector2Int(const engine::Vector2& vector) { SetFromVector2(vector); }

  // The pair as a real vector.
  engine::Vector2 GetVector2() const {
    return engine::Vector2(static_cast<float>(X), static_cast<float>(Y));
  }
  // Sets both from a real vector, each truncated toward zero.
  void SetFromVector2(const engine::Vector2& vector) {
    X = static_cast<std::int32_t>(vector.x);
    Y = static_cast<std::int32_t>(vector.y);
  }
  // Adds another pair in place.
  void Add(const KTVector2Int& addedVector) {
    X += addedVector.X;
    Y += addedVector.Y;
  }

  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace Vandrel::Utility
