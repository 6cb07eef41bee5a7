#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture2D;

// One textured, coloured quad of a UI graphic in its RectTransform's local space; corners
// in order around the quad. The canvas pass turns them into screen-space QuadVertex values.
struct UIQuad {
  Vector2 position[4];                 // corners in local space
  Vector2 uv[4];                       // texture coordinates of the corners
  Color color;                         // colour of the whole quad
  const Texture2D* texture = nullptr;  // nullptr: plain white
};

}  // namespace engine
