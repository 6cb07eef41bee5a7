#pragma once

// stb_truetype packs glyphs with stb_rect_pack when it is included first, as everywhere here.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontStyle.h"

namespace engine {

class FontAtlas;

// A face's height above and depth below the baseline (negative), and the gap between
// lines, in pixels at one pixel size.
struct LineMetrics {
  float ascent = 0, descent = 0, lineGap = 0;
};

// A TrueType font family read with stb_truetype: the regular face from a file and, when
// they sit beside it (name-Bold, name-Oblique, name-BoldOblique), the bold and italic faces.
// Missing faces are drawn from the regular one (thickened or slanted). A face's file is
// mapped when a text first uses it, and each face has one glyph atlas for every size.
class Font {
 public:
  // The family whose regular face is at `path`; nothing is read yet. When the regular face
  // cannot be read, a line naming the file is logged once and the font draws nothing.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game's font: DejaVu Sans from the build's font file, shared by every text.
  static Font& Default();

  // True when the regular face can be read (reads it).
  bool ok();
  const std::string& path() const { return path_; }
  // True when the face of the style has its own file (the regular face: always).
  bool HasFace(FontStyle style) const;
  // The face whose glyphs stand in for a style: its own, else the nearest one the font has
  // (bold before italic, then the regular face).
  FontStyle FaceFor(FontStyle style) const;
  // The glyph atlas of the face standing in for a style, reading the face on first use;
  // nullptr when the font is not ok.
  FontAtlas* Atlas(FontStyle style);
  // The regular face's vertical metrics at a pixel size (zero when the font is not ok).
  LineMetrics Metrics(int pixelSize);
  // Grows whenever one of the font's atlases starts over: laid-out text must be laid out
  // again.
  std::uint64_t generation() const;

 private:
  struct Face {
    std::string path;
    bool present = false;  // its file is there (checked when the font is made)
    bool tried = false;    // reading it was attempted
    bool loaded = false;
    // The file, mapped read-only: only the tables and outlines in use take up memory.
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    stbtt_fontinfo info{};
    std::unique_ptr<FontAtlas> atlas;
  };
  Face* Load(FontStyle face);
  static bool Map(Face& face);

  std::string path_;
  Face faces_[4];
};

}  // namespace engine
