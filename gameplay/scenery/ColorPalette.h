#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "gameplay/scenery/ColorBP.h"

// A colour palette ("Color Palette") for the background gradient.
class ColorPalette : public engine::Asset {
 public:
  // Sets the alpha of every colour of every entry to 255 (no caller in the game).
  void FixColorAlpha();

  std::vector<ColorBP> colors;  // the entries
};
