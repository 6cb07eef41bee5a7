#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

const Color kBase(0.2f, 0.2f, 0.2f, 1.0f);
const Color kOrange(1.0f, 120.0f / 255.0f, 0.0f, 1.0f);

TextRun Piece(std::string text, Color color = kBase, bool bold = false, bool italic = false) {
  return {std::move(text), color, bold, italic};
}

struct MarkupCase {
  const char* markup;
  std::vector<TextRun> runs;
};

TEST(TextMarkupTest, ParsesColourBoldAndItalicIntoRuns) {
  const MarkupCase table[] = {
      {"plain words", {Piece("plain words")}},
      // the delivery progress line
      {"Deliver <color=#FF7800> 7</color> More Cars",
       {Piece("Deliver "), Piece(" 7", kOrange), Piece(" More Cars")}},
      {"<color=#FF000080>half</color>", {Piece("half", Color(1, 0, 0, 128.0f / 255.0f))}},
      {"<color=\"#00FF00\">q</color>", {Piece("q", Color::green())}},
      {"<color=red>r</color><color=Lime>g</color>",
       {Piece("r", Color::red()), Piece("g", Color::green())}},
      {"<b>bold</b> <i>slant</i> <b><i>both</i></b>",
       {Piece("bold", kBase, true), Piece(" "), Piece("slant", kBase, false, true), Piece(" "),
        Piece("both", kBase, true, true)}},
      // nested colours return to the outer one
      {"<color=#0000FF>a<color=#FF0000>b</color>c</color>d",
       {Piece("a", Color::blue()), Piece("b", Color::red()), Piece("c", Color::blue()),
        Piece("d")}},
      // a tag left open runs to the end
      {"x<color=#FF0000>y", {Piece("x"), Piece("y", Color::red())}},
      // tags that change nothing merge with their neighbours; empty runs vanish
      {"a<b></b>b<color=#FF0000></color>c", {Piece("abc")}},
      {"<B>loud</B>", {Piece("loud", kBase, true)}},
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
    ASSERT_EQ(runs.size(), 1u) << markup;
    EXPECT_EQ(runs[0], Piece(markup)) << markup;
  }
}

TEST(TextMarkupTest, BaseStyleAppliesOutsideTagsAndStripTagsKeepsTheWords) {
  const std::vector<TextRun> runs = TextMarkup::Parse("a<i>b</i>", kBase, true, false);
  EXPECT_EQ(runs, (std::vector<TextRun>{Piece("a", kBase, true), Piece("b", kBase, true, true)}));
  EXPECT_EQ(TextMarkup::StripTags("Deliver <color=#FF7800> 12</color> More Cars"),
            "Deliver  12 More Cars");
}

}  // namespace
}  // namespace engine
