#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture2D;

// One textured, coloured quad of a UI graphic in its RectTransform's local space; corners
// in order around the quad. The canvas pass turns them into screen-space QuadVertex values.
struct UIQuad {
  Vector2 position[4];
  Vector2 uv[4];
  Color color;
  const Texture2D* texture = nullptr;  // nullptr: plain white
};

}  // namespace engine
