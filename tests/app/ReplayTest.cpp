#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {
namespace {

std::vector<ReplayStep> Steps(const std::string& text) {
  std::istringstream input(text);
  std::vector<ReplayStep> steps;
  std::string error;
  EXPECT_TRUE(ParseReplay(input, "test.replay", steps, error)) << error;
  return steps;
}

TEST(ReplayParseTest, ReadsEveryKindOfLineAndSkipsComments) {
  auto steps = Steps(
      "# a comment\n\nwait 0.5\ndown 10 20\nmove 11 21\nup 12 22\ntap 1 2\n"
      "drag 0 0 100 0 0.25\nkey a\nscreenshot shot.png\ntap w:1,2.5,-3\n");
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(steps[0].kind, ReplayStep::Kind::Wait);
  EXPECT_DOUBLE_EQ(steps[0].seconds, 0.5);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[5].kind, ReplayStep::Kind::Drag);
  EXPECT_EQ(steps[5].to.pixels, engine::Vector2(100, 0));
  EXPECT_EQ(steps[6].text, "a");
  EXPECT_TRUE(steps[8].from.isWorld);
  EXPECT_EQ(steps[8].from.world, engine::Vector3(1, 2.5f, -3));
}

TEST(ReplayParseTest, BadLineNamesItsNumber) {
  const char* bad[] = {"jump 1 2",   "wait",      "wait -1",      "down 1",
                       "down 1 2 3", "tap w:1,2", "drag 0 0 1 1", "key"};
  for (const char* line : bad) {
    std::istringstream input(std::string("wait 1\n") + line + "\n");
    std::vector<ReplayStep> steps;
    std::string error;
    EXPECT_FALSE(ParseReplay(input, "test.replay", steps, error)) << line;
    EXPECT_EQ(error.rfind("test.replay:2: ", 0), 0u) << error;
  }
}

TEST(ReplayPlayerTest, TapTakesTwoFramesAndFlipsToBottomLeft) {
  engine::World world;
  ReplayPlayer player(Steps("tap 10 30\n"), 100, nullptr, nullptr);
  std::string error;
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 70));
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_TRUE(player.finished());
}

TEST(ReplayPlayerTest, DragMovesAcrossItsDurationThenReleases) {
  engine::World world;
  ReplayPlayer player(Steps("drag 0 50 100 50 0.1\n"), 100, nullptr, nullptr);
  std::string error;
  std::vector<float> xs;
  for (int frame = 0; frame < 10 && !player.finished(); ++frame) {
    ASSERT_TRUE(player.BeforeFrame(0.05, error));
    world.Step(0.05);
    xs.push_back(engine::Input::mousePosition().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 50, 100}));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST(ReplayPlayerTest, WaitHoldsForItsTimeAndWorldPointsNeedACamera) {
  engine::World world;
  ReplayPlayer player(Steps("wait 0.1\ntap w:0,0,0\n"), 100, nullptr, nullptr);
  std::string error;
  EXPECT_TRUE(player.BeforeFrame(0.05, error));
  EXPECT_TRUE(player.BeforeFrame(0.05, error));
  EXPECT_FALSE(player.BeforeFrame(0.05, error));
  EXPECT_EQ(error.rfind("replay line 2: no main camera", 0), 0u) << error;
}

// A screenshot line takes no frame of its own and pictures the frame it runs in once that is
// drawn; a shot that cannot be written stops the replay, naming its line.
TEST(ReplayPlayerTest, ScreenshotsAreTakenAfterTheirFrameIsDrawn) {
  engine::World world;
  std::vector<std::string> written;
  bool writable = true;
  ReplayPlayer player(Steps("screenshot a.png\ntap 10 30\nscreenshot b.png\n"), 100, nullptr,
                      [&](const std::string& path) {
                        written.push_back(path);
                        return writable;
                      });
  std::string error;
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  EXPECT_TRUE(written.empty());
  world.Step();
  ASSERT_TRUE(player.AfterFrame(error));
  EXPECT_EQ(written, (std::vector<std::string>{"a.png"}));
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));  // the tap began in the same frame
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));   // the tap's release
  world.Step();
  ASSERT_TRUE(player.AfterFrame(error));
  EXPECT_EQ(written.size(), 1u);
  writable = false;
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_FALSE(player.AfterFrame(error));
  EXPECT_EQ(error, "replay line 3: cannot write b.png");
  EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace app
