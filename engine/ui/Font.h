#pragma once

// stb_truetype packs glyphs with stb_rect_pack when it is included first, as everywhere here.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontStyle.h"

namespace engine {

class FontAtlas;

// A TrueType font family read with stb_truetype: the regular face from a file and, when
// they sit beside it (name-Bold, name-Oblique, name-BoldOblique), the bold and italic faces.
// Missing faces are drawn from the regular one (thickened or slanted). Glyph atlases are
// baked lazily, one per pixel size, holding every face.
class Font {
 public:
  // Reads the family whose regular face is at `path`; logs a line naming the file when it
  // cannot be read (the font then draws nothing).
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game's font: DejaVu Sans from the build's font file, shared by every text.
  static Font& Default();

  // True when the regular face was read.
  bool ok() const { return faces_[0].loaded; }
  const std::string& path() const { return path_; }
  // True when the face of the style came from its own file.
  bool HasFace(FontStyle style) const { return faces_[static_cast<int>(style)].loaded; }
  // The face whose glyphs stand in for a style: its own, else the nearest one the font has
  // (bold before italic, then the regular face).
  FontStyle FaceFor(FontStyle style) const;
  // The stb_truetype record of the style's face (the regular one when it has none).
  const stbtt_fontinfo& Info(FontStyle style) const;
  // The font file's bytes of the style's face (the regular one when it has none).
  const unsigned char* Data(FontStyle style) const;
  // The atlas for a pixel size (1..256), baked on first use; nullptr when the font is not ok.
  FontAtlas* Atlas(int pixelSize);

 private:
  struct Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;
  };
  bool Load(Face& face, const std::string& path, bool required);

  std::string path_;
  Face faces_[4];
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
