#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// What a text does with lines wider than its rectangle.
enum class HorizontalWrapMode { Wrap, Overflow };

// A UI text label: a string in the game's font at a size, colour and style, aligned in its
// rectangle, with inline <color=#RRGGBB>..</color>, <b> and <i> markup unless rich text is
// off. Laid out again only when the string, its settings, its rectangle or the canvas scale
// change.
class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text& other);

  // The string shown (with its markup).
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Em size in canvas units.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // The face used outside markup.
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  // Where the block sits in the rectangle.
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  // Whether markup is read (otherwise shown as written).
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool rich);
  // Wrap lines at the rectangle's width or let them run over.
  HorizontalWrapMode horizontalOverflow() const { return overflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  // Multiple of the font's line height between baselines.
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // The font (the game's default unless set).
  Font* font() const;
  void SetFont(Font* font);

  // The size the text needs on one line per explicit break, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

 protected:
  void Populate(std::vector<UIQuad>& quads, const Rect& rect, float scaleFactor) override;
  bool QuadsOutdated() const override;

 private:
  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode overflow_ = HorizontalWrapMode::Wrap;
  float lineSpacing_ = 1.0f;
  Font* font_ = nullptr;
  std::uint64_t builtGeneration_ = 0;  // the font's generation the quads were built at
};

}  // namespace engine
