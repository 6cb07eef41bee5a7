#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIQuad.h"

namespace engine {

class Font;

// How a text is laid out.
struct TextSettings {
  Font* font = nullptr;
  int fontSize = 14;                             // em size in canvas units
  FontStyle style = FontStyle::Normal;           // the base face
  TextAnchor alignment = TextAnchor::UpperLeft;  // placement of the block in the rectangle
  bool richText = true;                          // read <color>, <b> and <i> markup
  bool wrap = true;                              // break lines at the rectangle's width
  float lineSpacing = 1.0f;                      // multiple of the font's line height
  Color color = Color::white();                  // colour outside colour tags
  float scaleFactor = 1.0f;                      // pixels per canvas unit (sharpness)
};

// Turns a string into glyph quads inside a rectangle: markup into coloured runs, words
// wrapped at the width, explicit line breaks, lines aligned, bold and italic from their faces
// (or thickened and slanted when the font lacks them). Glyphs are rasterised at the
// on-screen pixel size for sharp text.
class TextLayout {
 public:
  // Appends the quads to `quads` (when given) and returns the laid-out block's size.
  static Vector2 Build(std::string_view text, const TextSettings& settings, const Rect& rect,
                       std::vector<UIQuad>* quads);
};

}  // namespace engine
