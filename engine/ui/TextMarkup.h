#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A stretch of text drawn in one colour and style.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;

  // Exact equality (tests compare runs).
  friend bool operator==(const TextRun& a, const TextRun& b) {
    return a.text == b.text && a.color == b.color && a.bold == b.bold && a.italic == b.italic;
  }
};

// Reads the inline markup of UI texts into runs: <color=#RRGGBB>..</color> (also #RRGGBBAA,
// quoted values and the common colour names), <b>..</b> and <i>..</i>, nested freely. A
// closing tag ends the innermost open tag of its kind; tags left open run to the end. Anything
// that is not a well-formed known tag (an unknown tag, a bad colour, a closing tag with
// nothing open) stays in the text as written.
class TextMarkup {
 public:
  // The runs of `markup`, starting from the base colour and style; neighbouring runs of the
  // same look are merged and empty runs dropped.
  static std::vector<TextRun> Parse(std::string_view markup, Color baseColor, bool bold = false,
                                    bool italic = false);
  // The text without its tags.
  static std::string StripTags(std::string_view markup);
};

}  // namespace engine
