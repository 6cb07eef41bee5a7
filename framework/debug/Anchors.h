#pragma once

#include "engine/core/Vector2.h"

// The nine screen anchor points of the debug overlay.
enum class Anchors : int {
  TopLeft = 0,
  TopMid = 1,
  TopRight = 2,
  MidLeft = 3,
  Middle = 4,
  MidRight = 5,
  BottomLeft = 6,
  BottomMid = 7,
  BottomRight = 8,
};

// The normalised screen point of an anchor (x from left 0 to right 1, y from bottom 0 to
// top 1); any value outside the nine stands for (0, 0).
engine::Vector2 AnchorPoint(Anchors anchor);
