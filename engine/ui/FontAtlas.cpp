#include "engine/ui/FontAtlas.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// The characters baked: printable ASCII, Latin-1 and a few typographic marks.
constexpr int kAsciiFirst = 32, kAsciiCount = 95;
constexpr int kLatinFirst = 160, kLatinCount = 96;
int kExtras[] = {0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC};
constexpr int kExtraCount = sizeof(kExtras) / sizeof(kExtras[0]);
constexpr int kLargestSide = 4096;

}  // namespace

FontAtlas::FontAtlas(const Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
  const stbtt_fontinfo& regular = font.Info(FontStyle::Normal);
  const float scale = stbtt_ScaleForMappingEmToPixels(&regular, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&regular, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineGap_ = static_cast<float>(gap) * scale;
  for (int s = 0; s < 4; ++s) {
    const stbtt_fontinfo& info = font.Info(static_cast<FontStyle>(s));
    scale_[s] = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  }
  int width = 128, height = 128;
  while (!Pack(width, height)) {
    if (width >= kLargestSide && height >= kLargestSide) {
      Debug::Log("FontAtlas: the glyphs of size " + std::to_string(pixelSize) + " do not fit");
      break;
    }
    (width <= height ? width : height) *= 2;
  }
}

bool FontAtlas::Pack(int width, int height) {
  std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
  stbtt_pack_context context;
  if (!stbtt_PackBegin(&context, coverage.data(), width, height, 0, 1, nullptr)) return false;
  stbtt_PackSetOversampling(&context, 1, 1);
  // Each face's rectangles are gathered and all are packed together first, so a size that
  // is too small costs no glyph drawing.
  struct FaceRanges {
    FontStyle style;
    std::vector<stbtt_packedchar> packed;
    stbtt_pack_range ranges[3];
    size_t firstRect;
  };
  std::vector<FaceRanges> faces;
  std::vector<stbtt_packedchar> unused;
  const float size = STBTT_POINT_SIZE(static_cast<float>(pixelSize_));
  for (int s = 0; s < 4; ++s) {
    if (s != 0 && !font_.HasFace(static_cast<FontStyle>(s))) continue;
    faces.push_back({static_cast<FontStyle>(s), {}, {}, 0});
  }
  std::vector<stbrp_rect> rects;
  for (FaceRanges& face : faces) {
    face.packed.resize(kAsciiCount + kLatinCount + kExtraCount);
    face.ranges[0] = {size, kAsciiFirst, nullptr, kAsciiCount, face.packed.data(), 0, 0};
    face.ranges[1] = {size, kLatinFirst, nullptr, kLatinCount, face.packed.data() + kAsciiCount, 0,
                      0};
    face.ranges[2] = {size, 0, kExtras, kExtraCount, face.packed.data() + kAsciiCount + kLatinCount,
                      0,    0};
    face.firstRect = rects.size();
    rects.resize(rects.size() + face.packed.size());
    const stbtt_fontinfo& info = font_.Info(face.style);
    stbtt_PackFontRangesGatherRects(&context, &info, face.ranges, 3, rects.data() + face.firstRect);
  }
  stbtt_PackFontRangesPackRects(&context, rects.data(), static_cast<int>(rects.size()));
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) {
      stbtt_PackEnd(&context);
      return false;
    }
  }
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int s = 0; s < 4; ++s) glyphs_[s].clear();
  for (FaceRanges& face : faces) {
    const stbtt_fontinfo& info = font_.Info(face.style);
    stbtt_PackFontRangesRenderIntoRects(&context, &info, face.ranges, 3,
                                        rects.data() + face.firstRect);
    for (int i = 0; i < static_cast<int>(face.packed.size()); ++i) {
      const std::uint32_t codepoint = static_cast<std::uint32_t>(
          i < kAsciiCount                 ? kAsciiFirst + i
          : i < kAsciiCount + kLatinCount ? kLatinFirst + i - kAsciiCount
                                          : kExtras[i - kAsciiCount - kLatinCount]);
      const stbtt_packedchar& c = face.packed[i];
      glyphs_[static_cast<int>(face.style)][codepoint] =
          Glyph{c.xoff,          -c.yoff2, c.xoff2,         -c.yoff,   c.x0 / w,
                1.0f - c.y1 / h, c.x1 / w, 1.0f - c.y0 / h, c.xadvance};
    }
  }
  stbtt_PackEnd(&context);
  for (int s = 1; s < 4; ++s) {
    const FontStyle source = font_.FaceFor(static_cast<FontStyle>(s));
    if (static_cast<int>(source) != s) glyphs_[s] = glyphs_[static_cast<int>(source)];
  }
  texture_ = std::make_shared<Texture2D>(width, height, Color(1, 1, 1, 0));
  texture_->SetName("FontAtlas" + std::to_string(pixelSize_));
  std::vector<std::uint8_t>& data = texture_->mutableData();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      data[(static_cast<size_t>(height - 1 - y) * width + x) * 4 + 3] = coverage[y * width + x];
    }
  }
  texture_->Apply();
  return true;
}

const Glyph* FontAtlas::Find(FontStyle style, std::uint32_t codepoint) const {
  const auto& table = glyphs_[static_cast<int>(style)];
  auto found = table.find(codepoint);
  if (found == table.end()) found = table.find('?');
  return found == table.end() ? nullptr : &found->second;
}

float FontAtlas::Kerning(FontStyle style, std::uint32_t left, std::uint32_t right) const {
  const FontStyle source = font_.FaceFor(style);
  const int s = static_cast<int>(source);
  return static_cast<float>(stbtt_GetCodepointKernAdvance(
             &font_.Info(source), static_cast<int>(left), static_cast<int>(right))) *
         scale_[s];
}

}  // namespace engine
