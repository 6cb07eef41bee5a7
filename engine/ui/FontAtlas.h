#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/FontStyle.h"

namespace engine {

class Font;

// One character's picture in an atlas. The box is relative to the pen on the baseline, in
// pixels with y up; the texture coordinates follow Texture2D (0 at the bottom).
struct Glyph {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  float advance;
};

// The glyphs of every face of a font at one pixel size (the em square's size), packed into
// one white texture whose alpha is the coverage. Holds printable ASCII, Latin-1 and a few
// typographic marks; other characters read as '?'.
class FontAtlas {
 public:
  // Bakes the atlas now.
  FontAtlas(const Font& font, int pixelSize);

  int pixelSize() const { return pixelSize_; }
  // The glyph of a character in a face, or '?' when the atlas lacks it.
  const Glyph* Find(FontStyle style, std::uint32_t codepoint) const;
  // The extra advance between two characters, in pixels.
  float Kerning(FontStyle style, std::uint32_t left, std::uint32_t right) const;
  // The regular face's height above and depth below the baseline (negative), and the gap
  // between lines, in pixels.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  // The atlas picture.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

 private:
  bool Pack(int width, int height);

  const Font& font_;
  int pixelSize_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  float scale_[4] = {};
  std::unordered_map<std::uint32_t, Glyph> glyphs_[4];
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
