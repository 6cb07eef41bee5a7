#include "gameplay/scenery/ColorPalette.h"

void ColorPalette::FixColorAlpha() {}
