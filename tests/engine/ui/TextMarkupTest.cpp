/*
 * Checks the markup parser by comparing complete run lists, so a wrong split or an unmerged
 * neighbour fails just as a wrong colour does. Well-formed tags must turn into styled runs,
 * anything else must survive as literal text, and stripping must leave only the words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

// Differs from the colours used in the tags, so text that falls back to the base style can be told
// apart.
const Color kBase(0.2f, 0.2f, 0.2f, 1.0f);
const Color kOrange(1.0f, 120.0f / 255.0f, 0.0f, 1.0f);

// With only a text argument this is an unstyled run in the base colour.
TextRun Span(std::string text, Color color = kBase, bool bold = false, bool italic = false) {
  return {std::move(text), color, bold, italic};
}

struct MarkupCase {
  const char* markup;
  std::vector<TextRun> runs;
};

// Names and tags ignore case, and a colour value may be quoted. Eight hex digits carry alpha last:
// 80 is 128 / 255.
TEST(TextMarkupTest, ParsesColourBoldAndItalicIntoRuns) {
  const MarkupCase table[] = {
      {"plain words", {Span("plain words")}},
      // the delivery progress line
      {"Deliver <color=#FF7800> 7</color> More Cars",
       {Span("Deliver "), Span(" 7", kOrange), Span(" More Cars")}},
      {"<color=#FF000080>half</color>", {Span("half", Color(1, 0, 0, 128.0f / 255.0f))}},
      {"<color=\"#00FF00\">q</color>", {Span("q", Color::green())}},
      {"<color=red>r</color><color=Lime>g</color>",
       {Span("r", Color::red()), Span("g", Color::green())}},
      {"<b>bold</b> <i>slant</i> <b><i>both</i></b>",
       {Span("bold", kBase, true), Span(" "), Span("slant", kBase, false, true), Span(" "),
        Span("both", kBase, true, true)}},
      // nested colours return to the outer one
      {"<color=#0000FF>a<color=#FF0000>b</color>c</color>d",
       {Span("a", Color::blue()), Span("b", Color::red()), Span("c", Color::blue()), Span("d")}},
      // a tag left open runs to the end
      {"x<color=#FF0000>y", {Span("x"), Span("y", Color::red())}},
      // tags that change nothing merge with their neighbours; empty runs vanish
      {"a<b></b>b<color=#FF0000></color>c", {Span("abc")}},
      {"<B>loud</B>", {Span("loud", kBase, true)}},
  };
  for (const MarkupCase& row : table) {
    EXPECT_EQ(TextMarkup::Parse(row.markup, kBase), row.runs) << row.markup;
  }
}

TEST(TextMarkupTest, AnythingThatIsNotAWellFormedKnownTagStaysAsText) {
  const char* literal[] = {
      "a < b and c > d",
      "<size=20>big</size>",
      "<color=#FF78>short hex</color>",
      "<color=#GG0000>bad hex</color>",
      "<color=chartreuse>unknown name</color>",
      "</color>closing with nothing open",
      "</b>",
      "unclosed <color=#FF0000",
  };
  for (const char* markup : literal) {
    // A bad opening tag stays, and its closing tag then has nothing to close and stays too.
    const std::vector<TextRun> runs = TextMarkup::Parse(markup, kBase);
    // One run also proves that refused tags merge with the text around them. The assertion guards
    // the index below.
    ASSERT_EQ(runs.size(), 1u) << markup;
    EXPECT_EQ(runs[0], Span(markup)) << markup;
  }
}

TEST(TextMarkupTest, BaseStyleAppliesOutsideTagsAndStripTagsKeepsTheWords) {
  // The base is bold here, and the italic tag adds to it, so "b" is both.
  const std::vector<TextRun> runs = TextMarkup::Parse("a<i>b</i>", kBase, true, false);
  EXPECT_EQ(runs, (std::vector<TextRun>{Span("a", kBase, true), Span("b", kBase, true, true)}));
  // Two spaces remain, one from before the tag and one from inside it; stripping does not tidy
  // whitespace.
  EXPECT_EQ(TextMarkup::StripTags("Deliver <color=#FF7800> 12</color> More Cars"),
            "Deliver  12 More Cars");
}

}  // namespace
}  // namespace engine
