#pragma once

// stb_truetype is included after stb_rect_pack everywhere here, as Font.h does.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// One character's picture in an atlas at one pixel size. The box is relative to the pen on
// the baseline, in pixels with y up; the texture coordinates follow Texture2D (0 at the
// bottom).
struct Glyph {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  float advance;
};

// The glyphs of one face of a font at every pixel size texts use, in one alpha-only texture
// kWidth pixels wide. A glyph is rasterised the first time a text asks for it at a size, and
// only its rectangle is sent to the GPU; the texture drops its pixels after each upload and
// rasterises them again only if a device needs them all. A full texture doubles its height,
// up to kLargestHeight; past that the atlas starts over. Either way generation() grows, so
// texts lay themselves out again.
class FontAtlas {
 public:
  // Width of the texture, and its first and largest heights, in pixels.
  static constexpr int kWidth = 1024;
  static constexpr int kFirstHeight = 128;
  static constexpr int kLargestHeight = 1024;
  // Pixel sizes are held within 1..kLargestSize.
  static constexpr int kLargestSize = 256;

  // An atlas of the face (which must outlive it), its texture named `name`.
  FontAtlas(const stbtt_fontinfo& face, const std::string& name);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The glyph of a character at a pixel size, rasterised on first use; the face's '?' when it
  // has no such character; nullptr when it has neither.
  const Glyph* Find(std::uint32_t codepoint, int pixelSize);
  // True when the character is rasterised at that size.
  bool Contains(std::uint32_t codepoint, int pixelSize) const;
  // The extra advance between two characters at a pixel size, in pixels.
  float Kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const;
  // The atlas picture.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // Grows each time the atlas starts over (every glyph's place changes).
  std::uint64_t generation() const { return generation_; }

 private:
  // A glyph and where its pixels sit in the texture.
  struct Slot {
    Glyph glyph;
    PixelRect rect;  // empty for a glyph without pixels (a space)
    std::uint32_t codepoint;
    int pixelSize;
  };
  // A row of glyphs of similar height, filled from the left.
  struct Shelf {
    int y, height, x;
  };

  static std::uint64_t Key(std::uint32_t codepoint, int pixelSize);
  const Slot* Add(std::uint32_t codepoint, int pixelSize);
  bool Place(int width, int height, PixelRect& rect);
  void SetTextureCoordinates(Slot& slot) const;
  void Rasterize(const Slot& slot, std::vector<std::uint8_t>& pixels);
  bool Grow();
  void StartOver();

  const stbtt_fontinfo& face_;
  std::unordered_map<std::uint64_t, Slot> slots_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  std::shared_ptr<Texture2D> texture_;
  std::uint64_t generation_ = 0;
  std::vector<unsigned char> scratch_;
};

}  // namespace engine
