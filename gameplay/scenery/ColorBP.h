#pragma once

#include "engine/core/Color.h"

// One palette entry: the block colour and the background gradient's two colours.
struct ColorBP {
  engine::Color blockColor;   // the block colour
  engine::Color TopColor;     // the gradient's top colour
  engine::Color BottomColor;  // the gradient's bottom colour
};
