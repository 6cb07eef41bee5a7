#include "gameplay/scenery/ColorPalette.h"

void ColorPalette::FixColorAlpha() {
  // 255, not 1: the palette's tool writes byte-sized alphas.
  for (ColorBP& entry : colors) {
    entry.blockColor.a = 255.0f;
    entry.TopColor.a = 255.0f;
    entry.BottomColor.a = 255.0f;
  }
}
