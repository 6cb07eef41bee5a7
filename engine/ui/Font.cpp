/*
 * Font files are mapped into memory, parsed by stb_truetype and given one glyph atlas per face.
 * The constructor only works out the four file paths and checks which exist; Load does the
 * reading, at most once per face, and the other methods reach the data through it. The parsed info
 * points into the mapped bytes and the atlas refers to that info, so each face must stay in place
 * and be taken down in the reverse order.
 */
#include "engine/ui/Font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/ui/FontAtlas.h"

namespace engine {
namespace {

const char* FaceName(FontStyle style) {
  switch (style) {
    case FontStyle::Bold:
      return "Bold";
    case FontStyle::Italic:
      return "Italic";
    case FontStyle::BoldAndItalic:
      return "BoldAndItalic";
    case FontStyle::Normal:
      break;
  }
  return "Normal";
}

}  // namespace

Font::Font(const std::string& path) : path_(path) {
  // The style suffix goes before the last dot: "fonts/Sans.ttf" gives "fonts/Sans-Bold.ttf". A
  // path with no dot simply gets the suffix at its end.
  const size_t dot = path.rfind('.');
  const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
  faces_[static_cast<int>(FontStyle::Normal)].path = path;
  faces_[static_cast<int>(FontStyle::Bold)].path = stem + "-Bold" + extension;
  faces_[static_cast<int>(FontStyle::Italic)].path = stem + "-Oblique" + extension;
  faces_[static_cast<int>(FontStyle::BoldAndItalic)].path = stem + "-BoldOblique" + extension;
  for (Face& face : faces_) {
    // With an error code the check does not throw on a file system error; the face just counts as
    // absent.
    std::error_code error;
    face.present = std::filesystem::is_regular_file(face.path, error);
  }
  faces_[0].present = true;  // its absence is reported when it is first read
}

Font::~Font() {
  for (Face& face : faces_) {
    // The atlas reads outlines from the mapped file, so it goes before the mapping does.
    face.atlas.reset();
    if (face.bytes) munmap(const_cast<unsigned char*>(face.bytes), face.size);
  }
}

Font& Font::Default() {
  static Font font(FERRYPORT_FONT_FILE);
  return font;
}

Font::Face* Font::Load(FontStyle style) {
  Face& face = faces_[static_cast<int>(style)];
  // A failed attempt is remembered too, so a bad file is neither read nor logged again.
  if (face.tried) return face.loaded ? &face : nullptr;
  face.tried = true;
  // A missing bold or italic file is normal and stays silent, but a file that maps and fails to
  // parse is logged for any style.
  const bool required = style == FontStyle::Normal;
  if (!Map(face)) {
    if (required) Debug::Log("Font: cannot read font file '" + face.path + "'");
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(face.bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&face.info, face.bytes, offset)) {
    Debug::Log("Font: '" + face.path + "' is not a TrueType font");
    munmap(const_cast<unsigned char*>(face.bytes), face.size);
    // Clearing the pointer keeps the destructor from unmapping the same memory twice.
    face.bytes = nullptr;
    return nullptr;
  }
  face.loaded = true;
  const std::string family = std::filesystem::path(path_).stem().string();
  // The atlas keeps a reference to face.info, which holds because faces_ is a member array of a
  // font that cannot be copied. For "fonts/Sans.ttf" the italic atlas is named "Sans-Italic",
  // after the style and not the face's own file.
  face.atlas = std::make_unique<FontAtlas>(face.info, family + "-" + FaceName(style));
  return &face;
}

bool Font::Map(Face& face) {
  const int file = open(face.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  struct stat status {};
  void* mapped = MAP_FAILED;
  // An empty file is turned down here because mmap rejects a length of zero.
  if (fstat(file, &status) == 0 && status.st_size > 0) {
    mapped = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
  }
  // The mapping stays valid after the descriptor is closed. On failure the face is left unchanged.
  close(file);
  if (mapped == MAP_FAILED) return false;
  face.bytes = static_cast<const unsigned char*>(mapped);
  face.size = static_cast<size_t>(status.st_size);
  return true;
}

bool Font::ok() {
  return Load(FontStyle::Normal) != nullptr;
}

bool Font::HasFace(FontStyle style) const {
  const Face& face = faces_[static_cast<int>(style)];
  // Until a face is read, its file being there is enough. After a failed read the answer becomes
  // false, which makes FaceFor choose another face.
  return face.present && (!face.tried || face.loaded);
}

FontStyle Font::FaceFor(FontStyle style) const {
  if (HasFace(style)) return style;
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  if (bold && HasFace(FontStyle::Bold)) return FontStyle::Bold;
  if (italic && HasFace(FontStyle::Italic)) return FontStyle::Italic;
  return FontStyle::Normal;
}

// A face file that is there but cannot be read stands in as the regular face from then on.
FontAtlas* Font::Atlas(FontStyle style) {
  // The regular face must load first: that is what makes the fallback below certain to give a
  // face, so its atlas can be used without a null check.
  if (!ok()) return nullptr;
  Face* face = Load(FaceFor(style));
  if (!face) face = Load(FontStyle::Normal);
  return face->atlas.get();
}

LineMetrics Font::Metrics(int pixelSize) {
  LineMetrics metrics;
  if (!ok()) return metrics;
  const stbtt_fontinfo& regular = faces_[0].info;
  // This is the same clamp the atlas applies, so line heights match the glyphs: a request for 300
  // is measured at 256.
  const float size = static_cast<float>(std::clamp(pixelSize, 1, FontAtlas::kLargestSize));
  // The scale maps the em square to the pixel size. With 2048 units per em at 16 pixels it is
  // 1/128, so an ascent of 1920 units becomes 15 pixels.
  const float scale = stbtt_ScaleForMappingEmToPixels(&regular, size);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&regular, &ascent, &descent, &gap);
  metrics.ascent = static_cast<float>(ascent) * scale;
  metrics.descent = static_cast<float>(descent) * scale;
  metrics.lineGap = static_cast<float>(gap) * scale;
  return metrics;
}

std::uint64_t Font::generation() const {
  // Each atlas's count only rises and a new atlas starts at zero, so the sum changes exactly when
  // one of them changes its layout.
  std::uint64_t sum = 0;
  for (const Face& face : faces_) {
    if (face.atlas) sum += face.atlas->generation();
  }
  return sum;
}

}  // namespace engine
