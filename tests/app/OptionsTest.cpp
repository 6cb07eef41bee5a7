#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
  args.insert(args.begin(), "ferryport");
  return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(OptionsTest, ReadsEveryOption) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--headless",
                     "--data-dir",
                     "/tmp/x",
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
                     "--until-level-shown"},
                    options, error))
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "/tmp/x");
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
}

TEST(OptionsTest, BadOptionsGiveOneClearMessage) {
  struct Case {
    std::vector<const char*> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "--seconds needs a positive number, not 'soon'"},
      {{"--seconds", "-1"}, "--seconds needs a positive number, not '-1'"},
      {{"--fixed-dt", "nan"}, "--fixed-dt needs a positive number, not 'nan'"},
      {{"--frames", "0"}, "--frames needs a whole number in range, not '0'"},
      {{"--width", "99999"}, "--width needs a whole number in range, not '99999'"},
      {{"--seed", "-3"}, "--seed needs a whole number in range, not '-3'"},
  };
  for (const Case& c : cases) {
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
}  // namespace app
