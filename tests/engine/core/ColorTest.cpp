/*
 * Checks Color's conversion to and from hex text and its arithmetic. Reading takes six or eight
 * digits with an optional leading #, in either case, and writes its output only on success;
 * writing clamps and rounds each channel to a byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathTestSupport.h"

namespace engine {
namespace {

struct HexCase {
  std::string text;
  Color expected;
};

TEST(ColorHexTest, ReadsSixAndEightDigitForms) {
  const HexCase cases[] = {
      {"#FF7800", {1.0f, 120 / 255.0f, 0.0f, 1.0f}},
      {"#ff780080", {1.0f, 120 / 255.0f, 0.0f, 128 / 255.0f}},
      {"00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"#000000", Color::black()},
      {"#FFFFFF00", {1.0f, 1.0f, 1.0f, 0.0f}},
      {"#1a2B3c", {26 / 255.0f, 43 / 255.0f, 60 / 255.0f, 1.0f}},
  };
  for (const HexCase& c : cases) {
    // Clear has alpha 0, so the six-digit cases pass only if reading also sets alpha to 1.
    Color read = Color::clear();
    ASSERT_TRUE(Color::FromHex(c.text, read)) << c.text;
    EXPECT_EQ(read, c.expected) << c.text;
  }
}

TEST(ColorHexTest, RejectsAnythingElseAndLeavesTheOutputAlone) {
  // Some entries have the wrong length. Others, such as "#-F7800" and "#FF 800", have the right
  // length but hold a sign or space that a general number parser might accept.
  const std::string bad[] = {"",         "#",       "#FFF",    "#FFFF",       "#GG0000", "#FF78001",
                             "##FF7800", "#FF 800", "FF7800 ", "#FF780080FF", "#-F7800"};
  for (const std::string& text : bad) {
    // Magenta is a marker: a channel written before the error was found would change it.
    Color out = Color::magenta();
    EXPECT_FALSE(Color::FromHex(text, out)) << "'" << text << "'";
    EXPECT_EQ(out, Color::magenta()) << "'" << text << "'";
  }
}

TEST(ColorHexTest, WritesUpperCaseClampedAndRounded) {
  Color read;
  ASSERT_TRUE(Color::FromHex("#1a2B3c80", read));
  EXPECT_EQ(read.ToHex(), "1A2B3C");
  EXPECT_EQ(read.ToHexRGBA(), "1A2B3C80");
  // 2 is held to FF and -1 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
  EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).ToHex(), "FF0080");
  EXPECT_EQ(Color::yellow().ToHex(), "FFEB04");
}

TEST(ColorTest, AlphaDefaultsToOpaqueAndArithmeticIsPerChannel) {
  EXPECT_EQ(Color(), Color::black());
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
  EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
  EXPECT_EQ(Color(0.25f, 0.5f, 0, 0) + Color(0.25f, 0, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, 1));
  // Scaling by a number includes alpha, so opaque white becomes half transparent.
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
  // The blend factor is held to at most 1, so 4 gives the end colour and does not overshoot.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
}

}  // namespace
}  // namespace engine
