/*
 * Holds a label's string and settings and turns them into quads on demand. The setters store a
 * value and mark the vertices dirty; layout happens in Populate, which hands everything to
 * TextLayout::Build and notes the font generation the quads belong to. QuadsOutdated compares that
 * note with the font's current generation, so quads can be found stale even when none of the
 * label's own settings changed.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      richText_(other.richText_),
      overflow_(other.overflow_),
      lineSpacing_(other.lineSpacing_),
      font_(other.font_) {}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  SetVerticesDirty();
}

void Text::SetFontStyle(FontStyle style) {
  fontStyle_ = style;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  SetVerticesDirty();
}

void Text::SetSupportRichText(bool rich) {
  richText_ = rich;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  overflow_ = mode;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
}

// Measuring, layout and the generation check all go through here, so a null font_ means the
// default font in each of them.
Font* Text::font() const {
  return font_ ? font_ : &Font::Default();
}

void Text::SetFont(Font* font) {
  font_ = font;
  SetVerticesDirty();
}

float Text::preferredWidth() const {
  // With wrapping off and no quad list, the empty rectangle has no effect on the measured size.
  TextSettings settings{font(), fontSize_,    fontStyle_, alignment_, richText_,
                        false,  lineSpacing_, color(),    1.0f};
  return TextLayout::Build(text_, settings, Rect(), nullptr).x;
}

float Text::preferredHeight() const {
  TextSettings settings{font(), fontSize_,    fontStyle_, alignment_, richText_,
                        false,  lineSpacing_, color(),    1.0f};
  return TextLayout::Build(text_, settings, Rect(), nullptr).y;
}

void Text::Populate(std::vector<UIQuad>& quads, const Rect& rect, float scaleFactor) {
  const TextSettings settings{font(),       fontSize_, fontStyle_,
                              alignment_,   richText_, overflow_ == HorizontalWrapMode::Wrap,
                              lineSpacing_, color(),   scaleFactor};
  TextLayout::Build(text_, settings, rect, &quads);
  // Read after Build, because placing glyphs can itself advance the generation; a value taken
  // earlier would make fresh quads look outdated.
  builtGeneration_ = font()->generation();
}

bool Text::QuadsOutdated() const {
  return builtGeneration_ != font()->generation();
}

}  // namespace engine
