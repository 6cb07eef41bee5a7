#pragma once

#include "engine/core/Vector2.h"

// The lower and upper anchor corners and the pivot of a UI rectangle.
struct Anchor {
  engine::Vector2 min;
  engine::Vector2 max;
  engine::Vector2 pivot;
};
