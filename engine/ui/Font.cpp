#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/ui/FontAtlas.h"

namespace engine {

Font::Font(const std::string& path) : path_(path) {
  if (!Load(faces_[0], path, true)) return;
  const size_t dot = path.rfind('.');
  const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
  Load(faces_[static_cast<int>(FontStyle::Bold)], stem + "-Bold" + extension, false);
  Load(faces_[static_cast<int>(FontStyle::Italic)], stem + "-Oblique" + extension, false);
  Load(faces_[static_cast<int>(FontStyle::BoldAndItalic)], stem + "-BoldOblique" + extension,
       false);
}

Font::~Font() = default;

Font& Font::Default() {
  static Font font(FERRYPORT_FONT_FILE);
  return font;
}

bool Font::Load(Face& face, const std::string& path, bool required) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (required) Debug::Log("Font: cannot read font file '" + path + "'");
    return false;
  }
  file.seekg(0, std::ios::end);
  face.data.resize(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)));
  file.seekg(0, std::ios::beg);
  file.read(reinterpret_cast<char*>(face.data.data()),
            static_cast<std::streamsize>(face.data.size()));
  const int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face.info, face.data.data(), offset)) {
    Debug::Log("Font: '" + path + "' is not a TrueType font");
    face.data.clear();
    return false;
  }
  face.loaded = true;
  return true;
}

FontStyle Font::FaceFor(FontStyle style) const {
  if (HasFace(style)) return style;
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  if (bold && HasFace(FontStyle::Bold)) return FontStyle::Bold;
  if (italic && HasFace(FontStyle::Italic)) return FontStyle::Italic;
  return FontStyle::Normal;
}

const stbtt_fontinfo& Font::Info(FontStyle style) const {
  const Face& face = faces_[static_cast<int>(style)];
  return face.loaded ? face.info : faces_[0].info;
}

const unsigned char* Font::Data(FontStyle style) const {
  const Face& face = faces_[static_cast<int>(style)];
  return face.loaded ? face.data.data() : faces_[0].data.data();
}

FontAtlas* Font::Atlas(int pixelSize) {
  if (!ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 256);
  std::unique_ptr<FontAtlas>& slot = atlases_[pixelSize];
  if (!slot) slot = std::make_unique<FontAtlas>(*this, pixelSize);
  return slot.get();
}

}  // namespace engine
