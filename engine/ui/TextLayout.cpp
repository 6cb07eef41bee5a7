/*
 * Measures a string and, if asked, produces its glyph quads. Build picks a pixel size, Collect
 * turns the text into one Item per character with colour and face, BreakLines gives each Item its
 * pen position and groups them into Lines, and Place aligns the lines and emits quads through
 * AddGlyph. Glyph metrics are in pixels at the chosen size, and `unit` converts them to canvas
 * units. Positions are measured upwards, so later lines have smaller y. BreakLines must run before
 * Place, which relies on the x values it writes.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

// One character to place.
struct Item {
  std::uint32_t codepoint;
  Color color;
  FontStyle style;
  float x = 0;        // pen position within its line
  float advance = 0;  // including kerning with the previous character
};

struct Line {
  // Indices into the item list; the space or newline that ended the line is outside the range.
  size_t begin, end;  // items [begin, end)
  float width;
};

// Decodes UTF-8; malformed bytes read as '?'.
void Decode(std::string_view text, Color color, FontStyle style, std::vector<Item>& out) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    std::uint32_t codepoint = '?';
    if (length == 0 || i + length > text.size()) {
      // Skipping a single byte lets decoding pick up again at the very next one.
      length = 1;
    } else {
      // The mask drops the length bits of the lead byte, and each further byte adds six bits. For
      // C3 A9, C3 & 1F is 3, then 3 * 64 + 29 hex gives 233, which is é.
      codepoint = length == 1 ? c : c & (0x7F >> length);
      for (int k = 1; k < length; ++k) codepoint = (codepoint << 6) | (text[i + k] & 0x3F);
    }
    out.push_back({codepoint, color, style});
    i += static_cast<size_t>(length);
  }
}

// Relies on FontStyle using bit 1 for bold and bit 2 for italic, so both together make 3; IsBold
// and IsItalic test the same bits.
FontStyle StyleOf(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

bool IsBold(FontStyle style) {
  return static_cast<int>(style) & 1;
}
bool IsItalic(FontStyle style) {
  return static_cast<int>(style) & 2;
}

// Breaks the items into lines no wider than `width` (when wrapping), at spaces if possible.
std::vector<Line> BreakLines(std::vector<Item>& items, Font& font, int pixels, float unit,
                             bool wrap, float width) {
  std::vector<Line> lines;
  size_t start = 0, i = 0, lastSpace = SIZE_MAX;
  float pen = 0;
  // Ends the current line at `end` and restarts at `next`. Moving `i` back as well means that
  // characters after a break are measured again from pen 0.
  auto close = [&](size_t end, size_t next) {
    float right = 0;
    for (size_t k = start; k < end; ++k) {
      // Trailing spaces do not count towards the width, so they cannot shift centred or
      // right-aligned lines.
      if (items[k].codepoint != ' ') right = items[k].x + items[k].advance;
    }
    lines.push_back({start, end, right});
    start = i = next;
    pen = 0;
    lastSpace = SIZE_MAX;
  };
  while (i < items.size()) {
    Item& item = items[i];
    if (item.codepoint == '\n') {
      close(i, i + 1);
      continue;
    }
    FontAtlas& atlas = *font.Atlas(item.style);
    const Glyph* glyph = atlas.Find(item.codepoint, pixels);
    float advance = glyph ? glyph->advance * unit : 0;
    // The first character of a line gets no kerning, as its predecessor sits on another line.
    if (i > start) advance += atlas.Kerning(items[i - 1].codepoint, item.codepoint, pixels) * unit;
    // Requiring i > start leaves at least one character on each wrapped line; without it, a glyph
    // wider than the rectangle would close empty lines forever. Spaces may hang over the edge, and
    // the small tolerance absorbs rounding.
    if (wrap && i > start && item.codepoint != ' ' && pen + advance > width + 1e-3f) {
      if (lastSpace != SIZE_MAX) {
        // With width 50 and every advance 10, "aaa bbb" overflows at the second b: the line keeps
        // items 0 to 2, the space at 3 is dropped, and layout resumes at 4.
        close(lastSpace, lastSpace + 1);
      } else {
        close(i, i);
      }
      continue;
    }
    if (item.codepoint == ' ') lastSpace = i;
    item.x = pen;
    item.advance = advance;
    pen += advance;
    ++i;
  }
  // The last line is closed even when empty, so "a\n" counts as two lines in the block's height.
  close(items.size(), items.size());
  return lines;
}

void AddGlyph(const Glyph& glyph, const Item& item, Vector2 pen, float unit, bool slant,
              float thicken, const Texture2D* texture, std::vector<UIQuad>& quads) {
  // Imitated bold draws the glyph twice, the second copy shifted right by `thicken`.
  for (int pass = 0; pass < (thicken > 0 ? 2 : 1); ++pass) {
    UIQuad quad;
    const float x0 = pen.x + glyph.x0 * unit + pass * thicken,
                x1 = pen.x + glyph.x1 * unit + pass * thicken;
    const float y0 = pen.y + glyph.y0 * unit, y1 = pen.y + glyph.y1 * unit;
    // Imitated italic shifts each edge by a fifth of its height over the baseline: a point 10
    // units above moves 2 to the right, and one below moves left.
    const float lean0 = slant ? (y0 - pen.y) * 0.2f : 0, lean1 = slant ? (y1 - pen.y) * 0.2f : 0;
    quad.position[0] = {x0 + lean0, y0};
    quad.position[1] = {x0 + lean1, y1};
    quad.position[2] = {x1 + lean1, y1};
    quad.position[3] = {x1 + lean0, y0};
    quad.uv[0] = {glyph.u0, glyph.v0};
    quad.uv[1] = {glyph.u0, glyph.v1};
    quad.uv[2] = {glyph.u1, glyph.v1};
    quad.uv[3] = {glyph.u1, glyph.v0};
    quad.color = item.color;
    quad.texture = texture;
    quads.push_back(quad);
  }
}

// The characters of the text with their colours and faces.
std::vector<Item> Collect(std::string_view text, const TextSettings& settings) {
  std::vector<Item> items;
  if (!settings.richText) {
    Decode(text, settings.color, settings.style, items);
    return items;
  }
  const bool bold = IsBold(settings.style), italic = IsItalic(settings.style);
  for (const TextRun& run : TextMarkup::Parse(text, settings.color, bold, italic)) {
    Decode(run.text, run.color, StyleOf(run.bold, run.italic), items);
  }
  return items;
}

// Writes the quads of the lines, aligned in the rectangle.
void Place(const std::vector<Item>& items, const std::vector<Line>& lines,
           const TextSettings& settings, int pixels, float ascent, float unit, float lineHeight,
           Vector2 size, const Rect& rect, std::vector<UIQuad>& quads) {
  // Depends on TextAnchor listing left, centre, right within upper, middle, lower. MiddleRight is
  // 5, giving column 2 and row 1.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  const float top = row == 0   ? rect.yMax()
                    : row == 1 ? rect.center().y + size.y * 0.5f
                               : rect.yMin() + size.y;
  // One unit at font size 24 and two at 48, but never under half a unit.
  const float thicken = std::max(0.5f, settings.fontSize / 24.0f);
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float left = column == 0   ? rect.xMin()
                       : column == 1 ? rect.center().x - line.width * 0.5f
                                     : rect.xMax() - line.width;
    const float baseline = top - ascent * unit - lineHeight * static_cast<float>(l);
    for (size_t k = line.begin; k < line.end; ++k) {
      const Item& item = items[k];
      if (item.codepoint == ' ') continue;
      FontAtlas& atlas = *settings.font->Atlas(item.style);
      const Glyph* glyph = atlas.Find(item.codepoint, pixels);
      if (!glyph) continue;
      const FontStyle face = settings.font->FaceFor(item.style);
      // Only what the chosen face lacks is imitated, so a real italic face is not slanted a second
      // time.
      const bool slant = IsItalic(item.style) && !IsItalic(face);
      const bool fakeBold = IsBold(item.style) && !IsBold(face);
      AddGlyph(*glyph, item, Vector2(left + item.x, baseline), unit, slant,
               fakeBold ? thicken : 0.0f, atlas.texture().get(), quads);
    }
  }
}

}  // namespace

Vector2 TextLayout::Build(std::string_view text, const TextSettings& settings, const Rect& rect,
                          std::vector<UIQuad>* quads) {
  if (!settings.font || text.empty() || settings.fontSize <= 0) return Vector2::zero();
  Font& font = *settings.font;
  if (!font.ok()) return Vector2::zero();
  const int pixels =
      std::clamp(static_cast<int>(std::lround(settings.fontSize * settings.scaleFactor)), 1,
                 FontAtlas::kLargestSize);
  // Size 14 at scale 1.5 is rasterised at 21 pixels, so unit is 14 / 21 and the layout stays in
  // canvas units. If clamping changes the pixel size, unit makes up for it.
  const float unit = static_cast<float>(settings.fontSize) / static_cast<float>(pixels);
  const LineMetrics metrics = font.Metrics(pixels);
  std::vector<Item> items = Collect(text, settings);
  const std::vector<Line> lines = BreakLines(items, font, pixels, unit, settings.wrap, rect.width);
  const float lineHeight =
      (metrics.ascent - metrics.descent + metrics.lineGap) * unit * settings.lineSpacing;
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  const Vector2 size(widest, lineHeight * static_cast<float>(lines.size()));
  if (!quads) return size;
  // An atlas that fills up mid-text starts over and moves the glyphs placed before; placing
  // them again puts every glyph in the fresh atlas.
  const size_t first = quads->size();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::uint64_t generation = font.generation();
    // Drops only what a previous attempt added; quads the caller already had stay in place.
    quads->resize(first);
    Place(items, lines, settings, pixels, metrics.ascent, unit, lineHeight, size, rect, *quads);
    if (font.generation() == generation) break;
  }
  return size;
}

}  // namespace engine
