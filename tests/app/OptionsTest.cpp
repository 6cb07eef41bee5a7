/*
 * Tests the command-line parser by feeding it argument lists and checking the filled Options or
 * the error text. One test sets the options together, one checks the exact message for each kind
 * of bad input, and one checks that the limits themselves are accepted. The tests go through the
 * Parse helper, which supplies the program name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

// Puts a program name in front, because argv[0] is not an option. The list is taken by value, so
// the insertion leaves the caller's cases untouched.
bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
  args.insert(args.begin(), "ferryport");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(OptionsTest, ReadsEveryOption) {
  Options options;
  std::string error;
  // Switches without a value, such as --headless and --debug, are mixed with options that take
  // one, so a switch that swallowed the next argument would upset the fields checked below.
  ASSERT_TRUE(Parse({"--headless",
                     "--data-dir",
                     "/tmp/x",
                     "--content-dir",
                     "/c",
                     "--seconds",
                     "2.5",
                     "--frames",
                     "30",
                     "--fixed-dt",
                     "0.02",
                     "--seed",
                     "7",
                     "--width",
                     "320",
                     "--height",
                     "200",
                     "--screenshot",
                     "a.png",
                     "--replay",
                     "r.txt",
                     "--dump",
                     "d.json",
                     "--log",
                     "l.txt",
                     "--debug",
                     "--scene",
                     "MotionDemo",
                     "--until-level-shown"},
                    options, error))
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.contentDir, "/c");
  EXPECT_DOUBLE_EQ(options.seconds, 2.5);
  EXPECT_EQ(options.frames, 30);
  EXPECT_DOUBLE_EQ(options.fixedDt, 0.02);
  EXPECT_TRUE(options.hasSeed);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.width, 320);
  EXPECT_EQ(options.height, 200);
  EXPECT_EQ(options.screenshot, "a.png");
  EXPECT_EQ(options.replay, "r.txt");
  EXPECT_EQ(options.dump, "d.json");
  EXPECT_EQ(options.logFile, "l.txt");
  EXPECT_TRUE(options.debug);
  EXPECT_TRUE(options.untilLevelShown);
  EXPECT_EQ(options.scene, "MotionDemo");
}

TEST(OptionsTest, BadOptionsGiveOneClearMessage) {
  struct Case {
    std::vector<const char*> args;
    std::string message;
  };
  // --fixed-dt is refused in two ways: "nan" is not a positive number at all, while 0.00009 and 2
  // are positive but lie outside 0.0001 to 1. An option that ends the list and one followed by an
  // empty string also get different messages.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "--seconds needs a positive number, not 'soon'"},
      {{"--seconds", "-1"}, "--seconds needs a positive number, not '-1'"},
      {{"--fixed-dt", "nan"}, "--fixed-dt needs a positive number, not 'nan'"},
      {{"--frames", "0"}, "--frames needs a whole number in range, not '0'"},
      {{"--width", "99999"}, "--width needs a whole number in range, not '99999'"},
      {{"--seed", "-3"}, "--seed needs a whole number in range, not '-3'"},
      {{"--fixed-dt", "0.00009"},
       "--fixed-dt needs a frame time from 0.0001 to 1 second, not "
       "'0.00009'"},
      {{"--fixed-dt", "2"}, "--fixed-dt needs a frame time from 0.0001 to 1 second, not '2'"},
      {{"--height", "8193"}, "--height needs a whole number in range, not '8193'"},
      {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
      {{"--dump", ""}, "--dump needs a value, not an empty one"},
      {{"--replay", ""}, "--replay needs a value, not an empty one"},
      {{"--scene"}, "--scene needs a value"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so no value or message carries over from the one before.
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    EXPECT_EQ(error, c.message);
  }
}

// The ranges are inclusive: 8192 passes here, while the case list above refuses 8193.
TEST(OptionsTest, BoundsThemselvesAreAccepted) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--fixed-dt", "0.0001", "--width", "8192", "--height", "1"}, options, error))
      << error;
  EXPECT_DOUBLE_EQ(options.fixedDt, 0.0001);
  EXPECT_EQ(options.width, 8192);
  // Reuses the same Options, so the new value has to replace the 0.0001 left by the first parse.
  ASSERT_TRUE(Parse({"--fixed-dt", "1"}, options, error)) << error;
  EXPECT_DOUBLE_EQ(options.fixedDt, 1.0);
}

}  // namespace
}  // namespace app
