/*
 * Splits marked-up text into runs of one look. Scan finds candidate tags, ReadTag decides whether
 * each is well formed, and Parse keeps a stack of open tags from which every run's look is worked
 * out. Text is flushed before a tag changes that stack, so each part gets the look that held where
 * it was written. Rejected tags are simply left in the plain text.
 */
#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Italic };

struct OpenTag {
  TagKind kind;
  Color color;
};

// A tag read between '<' and '>': opening or closing, of one kind.
struct Tag {
  TagKind kind;
  bool closing;
  Color color;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Expects a lower-case name, which ColorValue provides.
std::optional<Color> NamedColor(const std::string& name) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"aqua", "00FFFF"},   {"black", "000000"},     {"blue", "0000FF"},    {"brown", "A52A2A"},
      {"cyan", "00FFFF"},   {"darkblue", "0000A0"},  {"fuchsia", "FF00FF"}, {"green", "008000"},
      {"grey", "808080"},   {"lightblue", "ADD8E6"}, {"lime", "00FF00"},    {"magenta", "FF00FF"},
      {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "FFA500"},
      {"purple", "800080"}, {"red", "FF0000"},       {"silver", "C0C0C0"},  {"teal", "008080"},
      {"white", "FFFFFF"},  {"yellow", "FFFF00"},
  };
  for (const auto& [known, hex] : kNames) {
    Color color;
    if (name == known && Color::FromHex(hex, color)) return color;
  }
  return std::nullopt;
}

std::optional<Color> ColorValue(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    Color color;
    // Only six or eight digits are passed on, so a short form such as #F00 is rejected and its tag
    // stays visible.
    const size_t digits = value.size() - 1;
    if ((digits == 6 || digits == 8) && Color::FromHex(value, color)) return color;
    return std::nullopt;
  }
  return NamedColor(Lower(value));
}

std::optional<Tag> ReadTag(std::string_view body) {
  // Matching ignores case, so <B> and <COLOR=Red> work too.
  const std::string lower = Lower(body);
  if (lower == "b") return Tag{TagKind::Bold, false, {}};
  if (lower == "/b") return Tag{TagKind::Bold, true, {}};
  if (lower == "i") return Tag{TagKind::Italic, false, {}};
  if (lower == "/i") return Tag{TagKind::Italic, true, {}};
  if (lower == "/color") return Tag{TagKind::Color, true, {}};
  if (lower.rfind("color=", 0) == 0) {
    // Skips the six characters of "color=". A bad value falls through to the empty result.
    if (std::optional<Color> color = ColorValue(body.substr(6))) {
      return Tag{TagKind::Color, false, *color};
    }
  }
  return std::nullopt;
}

// Walks the markup, calling text(part) for plain text and tag(tag) for each tag it accepts;
// `accept` says whether a closing tag has something to close.
template <class OnText, class OnTag, class Accept>
void Scan(std::string_view markup, OnText text, OnTag tag, Accept accept) {
  size_t i = 0, plain = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const size_t end = markup.find('>', i + 1);
      if (end != std::string_view::npos) {
        const std::optional<Tag> read = ReadTag(markup.substr(i + 1, end - i - 1));
        if (read && accept(*read)) {
          // The pending text goes out before the tag is applied; the other order would give it the
          // new look.
          text(markup.substr(plain, i - plain));
          tag(*read);
          i = plain = end + 1;
          continue;
        }
      }
    }
    // Advancing by one character, not past the '>', lets a stray '<' precede a real tag: in "a <
    // b<b>x" the first '<' is rejected and <b> is still found.
    ++i;
  }
  text(markup.substr(plain));
}

}  // namespace

std::vector<TextRun> TextMarkup::Parse(std::string_view markup, Color baseColor, bool bold,
                                       bool italic) {
  std::vector<TextRun> runs;
  std::vector<OpenTag> open;
  // Tags are applied from outermost to innermost, so the last open colour wins while bold and
  // italic add up.
  auto look = [&] {
    TextRun run{"", baseColor, bold, italic};
    for (const OpenTag& tag : open) {
      if (tag.kind == TagKind::Color) run.color = tag.color;
      if (tag.kind == TagKind::Bold) run.bold = true;
      if (tag.kind == TagKind::Italic) run.italic = true;
    }
    return run;
  };
  auto innermost = [&](TagKind kind) {
    auto found = std::find_if(open.rbegin(), open.rend(),
                              [kind](const OpenTag& tag) { return tag.kind == kind; });
    // A reverse iterator's base() points one element further on, so stepping once first yields the
    // found tag itself, as erase needs.
    return found == open.rend() ? open.end() : std::next(found).base();
  };
  Scan(
      markup,
      [&](std::string_view part) {
        if (part.empty()) return;
        TextRun run = look();
        // Comparing looks rather than tags joins text across tags that change nothing, as in
        // "a<b></b>c", which gives one run.
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
            runs.back().italic == run.italic) {
          runs.back().text += part;
          return;
        }
        run.text = std::string(part);
        runs.push_back(std::move(run));
      },
      [&](const Tag& tag) {
        if (tag.closing) {
          // The accept callback has already made sure a match exists, since erasing end() is
          // undefined. The tag need not be the last one opened: in "<b><i>x</b>y", y stays italic.
          open.erase(innermost(tag.kind));
        } else {
          open.push_back({tag.kind, tag.color});
        }
      },
      [&](const Tag& tag) { return !tag.closing || innermost(tag.kind) != open.end(); });
  return runs;
}

std::string TextMarkup::StripTags(std::string_view markup) {
  std::string plain;
  for (const TextRun& run : Parse(markup, Color::white())) plain += run.text;
  return plain;
}

}  // namespace engine
