/*
 * Glyphs are drawn on demand into one shared texture and remembered by character and size. Find
 * returns a known slot or calls Add, which measures the glyph, has Place reserve a rectangle,
 * draws it and uploads that region. When Place finds no room, Grow is tried first because it keeps
 * the existing glyphs, and StartOver follows only when the texture cannot grow. Pointers returned
 * by Find stay valid until StartOver clears the slots, though Grow changes the texture coordinates
 * they lead to.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Empty pixels kept around each glyph so bilinear sampling never reads its neighbours.
constexpr int kGap = 1;

}  // namespace

FontAtlas::FontAtlas(const stbtt_fontinfo& face, const std::string& name) : face_(face) {
  texture_ = std::make_shared<Texture2D>(kWidth, kFirstHeight, TextureFormat::Alpha8);
  texture_->SetName(name);
  // The texture belongs to this atlas, which clears the callback before it goes.
  texture_->DropPixelsAfterUpload([this](std::vector<std::uint8_t>& pixels) {
    // A slot keeps the character, size and rectangle, which is all that is needed to draw it again
    // in the same place.
    for (const auto& [key, slot] : slots_) Rasterize(slot, pixels);
  });
}

FontAtlas::~FontAtlas() {
  // Other owners can hold the shared texture after the atlas is gone, and the callback captures
  // this atlas.
  texture_->DropPixelsAfterUpload(nullptr);
}

std::uint64_t FontAtlas::Key(std::uint32_t codepoint, int pixelSize) {
  // The size fills the upper 32 bits and the character the lower 32, so no two pairs share a key.
  // 'A' (65) at size 14 gives 14 * 2^32 + 65.
  return (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
}

bool FontAtlas::Contains(std::uint32_t codepoint, int pixelSize) const {
  return slots_.count(Key(codepoint, std::clamp(pixelSize, 1, kLargestSize))) > 0;
}

const Glyph* FontAtlas::Find(std::uint32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kLargestSize);
  auto found = slots_.find(Key(codepoint, pixelSize));
  if (found != slots_.end()) return &found->second.glyph;
  // Glyph index 0 means the face lacks the character. It then shares the slot of '?' and gets none
  // of its own, so Contains stays false for it. The test for '?' itself ends the recursion.
  if (stbtt_FindGlyphIndex(&face_, static_cast<int>(codepoint)) == 0) {
    if (codepoint == '?') return nullptr;
    return Find('?', pixelSize);
  }
  const Slot* slot = Add(codepoint, pixelSize);
  return slot ? &slot->glyph : nullptr;
}

float FontAtlas::Kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const {
  const float scale = stbtt_ScaleForMappingEmToPixels(
      &face_, static_cast<float>(std::clamp(pixelSize, 1, kLargestSize)));
  // The kerning is in font units and usually zero or negative, so it is scaled the same way as the
  // advance.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&face_, static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale;
}

const FontAtlas::Slot* FontAtlas::Add(std::uint32_t codepoint, int pixelSize) {
  const int character = static_cast<int>(codepoint);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_, static_cast<float>(pixelSize));
  int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointHMetrics(&face_, character, &advance, &bearing);
  // The box is in whole pixels with y down. For y0 = -10 and y1 = 3 the glyph runs from -3 to 10
  // around the baseline and is 13 pixels high.
  stbtt_GetCodepointBitmapBox(&face_, character, scale, scale, &x0, &y0, &x1, &y1);
  Slot slot{};
  slot.codepoint = codepoint;
  slot.pixelSize = pixelSize;
  // The box runs down from the baseline in stb_truetype; ours runs up.
  slot.glyph = Glyph{static_cast<float>(x0),
                     static_cast<float>(-y1),
                     static_cast<float>(x1),
                     static_cast<float>(-y0),
                     0,
                     0,
                     0,
                     0,
                     static_cast<float>(advance) * scale};
  const int width = x1 - x0, height = y1 - y0;
  // A space has an empty box: it skips placement and is stored with an empty rectangle and its
  // advance alone.
  if (width > 0 && height > 0) {
    while (!Place(width, height, slot.rect)) {
      if (Grow()) continue;
      StartOver();
      if (!Place(width, height, slot.rect)) return nullptr;  // larger than the whole atlas
      break;
    }
    // The coordinates depend on the texture's final height, so they wait until placement is
    // settled. The pixels must be drawn before the region is uploaded.
    SetTextureCoordinates(slot);
    Rasterize(slot, texture_->mutableData());
    texture_->ApplyRegion(slot.rect);
  }
  // The slot is stored last because StartOver, which may run above, empties the map.
  return &slots_.emplace(Key(codepoint, pixelSize), slot).first->second;
}

// Shelves run up from the bottom of the texture; a glyph goes on the first one that is
// tall enough without being much taller, else on a new one.
bool FontAtlas::Place(int width, int height, PixelRect& rect) {
  for (Shelf& shelf : shelves_) {
    // A shelf takes glyphs from three quarters of its height up to its full height. A shelf of 20
    // accepts 15 to 20; 14 fails because 56 is less than 60.
    if (height > shelf.height || height * 4 < shelf.height * 3) continue;
    if (shelf.x + width + kGap > kWidth) continue;
    rect = PixelRect{shelf.x, shelf.y, width, height};
    shelf.x += width + kGap;
    return true;
  }
  if (nextShelfY_ + height + kGap > texture_->height() || width + kGap > kWidth) return false;
  // The first glyph fixes the shelf's height. In an empty atlas a 10 x 12 glyph sits at (0, 0),
  // the shelf continues at x = 11 and the next shelf starts at y = 13.
  shelves_.push_back({nextShelfY_, height, width + kGap});
  rect = PixelRect{0, nextShelfY_, width, height};
  nextShelfY_ += height + kGap;
  return true;
}

void FontAtlas::SetTextureCoordinates(Slot& slot) const {
  const float width = static_cast<float>(kWidth), height = static_cast<float>(texture_->height());
  slot.glyph.u0 = static_cast<float>(slot.rect.x) / width;
  // The height varies, unlike the width: a glyph at y = 64 has v0 = 0.5 in a texture 128 high and
  // 0.25 once it is 256 high.
  slot.glyph.v0 = static_cast<float>(slot.rect.y) / height;
  slot.glyph.u1 = static_cast<float>(slot.rect.x + slot.rect.width) / width;
  slot.glyph.v1 = static_cast<float>(slot.rect.y + slot.rect.height) / height;
}

// Doubles the texture's height: the glyphs keep their pixels' places, and the device gets
// them all again, rasterised anew.
bool FontAtlas::Grow() {
  const int height = texture_->height();
  if (height >= kLargestHeight) return false;
  texture_->Resize(kWidth, std::min(height * 2, kLargestHeight));
  for (auto& [key, slot] : slots_) {
    if (slot.rect.width > 0) SetTextureCoordinates(slot);
  }
  // Text already laid out may hold the old coordinates, and the new generation tells it to fetch
  // them again.
  ++generation_;
  return true;
}

// stb_truetype draws rows top-down; the texture keeps them bottom-up.
void FontAtlas::Rasterize(const Slot& slot, std::vector<std::uint8_t>& pixels) {
  const PixelRect& r = slot.rect;
  if (r.width <= 0 || r.height <= 0) return;
  // This must be the scale Add measured with, so that the bitmap fits the reserved rectangle
  // exactly.
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_, static_cast<float>(slot.pixelSize));
  scratch_.assign(static_cast<size_t>(r.width) * r.height, 0);
  stbtt_MakeCodepointBitmap(&face_, scratch_.data(), r.width, r.height, r.width, scale, scale,
                            static_cast<int>(slot.codepoint));
  // Rows are flipped while copying: for a glyph 13 high at y = 0, row 0 of the bitmap goes to
  // texture row 12 and row 12 to texture row 0.
  for (int row = 0; row < r.height; ++row) {
    std::copy_n(&scratch_[static_cast<size_t>(row) * r.width], r.width,
                &pixels[static_cast<size_t>(r.y + r.height - 1 - row) * kWidth + r.x]);
  }
}

void FontAtlas::StartOver() {
  // The slots go before the resize, so a redraw of the smaller texture cannot use rectangles from
  // the old layout.
  slots_.clear();
  shelves_.clear();
  nextShelfY_ = 0;
  texture_->Resize(kWidth, kFirstHeight);
  ++generation_;
}

}  // namespace engine
