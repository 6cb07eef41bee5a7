/*
 * Tests replays in two layers. ReplayReader turns text into steps one line at a time and reports
 * the first bad line or read error; ReplayPlayer takes a reader and turns its steps into pointer
 * input, waits and screenshots. A played frame has a fixed order: BeforeFrame sets the input,
 * World::Step runs the frame, and AfterFrame takes the screenshots. Input is read through the
 * static engine::Input, so those checks come after the step.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// The name given here is what the reader puts in front of its messages, as in "test.replay:2: ".
ReplayReader Reader(const std::string& text) {
  return ReplayReader(std::make_unique<std::istringstream>(text), "test.replay");
}

std::vector<ReplayStep> Steps(const std::string& text) {
  ReplayReader reader = Reader(text);
  std::vector<ReplayStep> steps;
  for (ReplayStep step; reader.Next(step);) steps.push_back(step);
  // Next returns false both at the end and on a failure, so the failure has to be checked once the
  // loop is over. EXPECT is used because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(reader.failure(), ReplayFailure::kNone) << reader.error();
  return steps;
}

// One frame of a run: the replay's input, the frame, then the screenshots it drew.
bool PlayFrame(ReplayPlayer& player, engine::World& world, std::string& error) {
  if (!player.BeforeFrame(0.05, error)) return false;
  world.Step(0.05);
  return player.AfterFrame(error);
}

// The first error reading `text` gives.
std::string FirstError(const std::string& text) {
  ReplayReader reader = Reader(text);
  // The steps are thrown away; reading on until Next fails is what brings out the error.
  for (ReplayStep step; reader.Next(step);) {
  }
  return reader.error();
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

// A button's name is the rest of the line, so names with spaces survive.
TEST(ReplayParseTest, TapNameTakesTheRestOfTheLineAsTheName) {
  auto steps = Steps("tapname SettingsButton\ntapname   Port 1  \n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, ReplayStep::Kind::TapName);
  EXPECT_EQ(steps[0].text, "SettingsButton");
  EXPECT_EQ(steps[1].text, "Port 1");
}

TEST(ReplayParseTest, BadLineNamesItsNumber) {
  const char* bad[] = {"jump 1 2",  "wait",         "wait -1", "down 1",  "down 1 2 3",
                       "tap w:1,2", "drag 0 0 1 1", "key",     "tapname", "tapname   "};
  for (const char* line : bad) {
    // A good line goes first, so that the reported number 2 shows which line failed and that the
    // earlier step was still delivered.
    ReplayReader reader = Reader(std::string("wait 1\n") + line + "\n");
    ReplayStep step;
    EXPECT_TRUE(reader.Next(step));
    EXPECT_FALSE(reader.Next(step)) << line;
    EXPECT_EQ(reader.failure(), ReplayFailure::kBadLine);
    // rfind with position 0 can match just at the start, which makes it a test for a prefix.
    EXPECT_EQ(reader.error().rfind("test.replay:2: ", 0), 0u) << reader.error();
  }
}

TEST(ReplayParseTest, WaitsAndDragsLastAtMostADay) {
  // 86400 is 24 x 60 x 60, the number of seconds in a day, and is itself allowed. 1e300 below is
  // still a finite double, so it is the limit that refuses it.
  EXPECT_EQ(Steps("wait 86400\ndrag 0 0 1 1 86400\n").size(), 2u);
  for (const char* line : {"wait 86401", "drag 0 0 1 1 1e300"}) {
    EXPECT_EQ(FirstError(line), "test.replay:1: cannot read '" + std::string(line) +
                                    "' (a wait or drag lasts at most 86400 seconds)");
  }
}

TEST(ReplayParseTest, ErrorsQuoteAtMostEightyBytesWithControlBytesEscaped) {
  struct Case {
    std::string line;
    std::string quoted;
  };
  // The line of 79 letters and a two-byte character shows the cut: 80 bytes would end between the
  // character's two bytes, so 79 are kept. The zero bytes are made by count, because a string
  // literal converted to std::string ends at its first zero byte.
  const Case cases[] = {
      {"fly\t1\x01", "fly\\x091\\x01"},
      {std::string(100, 'z'), std::string(80, 'z') + "..."},
      // A character of two bytes that would be cut in half is left out whole.
      {std::string(79, 'z') + "\xC3\xA9z", std::string(79, 'z') + "..."},
      {std::string(5, '\0'), "\\x00\\x00\\x00\\x00\\x00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplayReader::Quote(c.line), c.quoted);
    EXPECT_EQ(FirstError(c.line + "\n"),
              "test.replay:1: cannot read '" + c.quoted + "' (no such command)");
  }
}

// Endless input: the same text over and over, never running out.
class EndlessInput : public std::streambuf {
 public:
  explicit EndlessInput(std::string text) : text_(std::move(text)) {}

 protected:
  // The stream calls this when its buffer is used up; pointing the buffer back at the start of the
  // text makes it repeat. The text must not be empty, since underflow has to offer at least one
  // character. to_int_type keeps a byte from being mistaken for the end-of-file value.
  int_type underflow() override {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::string text_;
};

// Input that fails when read, as a disk or a folder does.
class FailingInput : public std::streambuf {
 protected:
  // A standard input stream catches this exception and marks itself bad instead of passing it on,
  // unless it was told to throw. The reader therefore meets a failed stream, not an exception.
  int_type underflow() override { throw std::ios_base::failure("read failed"); }
};

TEST(ReplayReadTest, EndlessLineIsRefusedAtItsLimitInsteadOfFillingMemory) {
  // Declared before the reader because the istream only points to the buffer and does not own it;
  // locals are destroyed in reverse order, so the buffer outlives its user.
  EndlessInput zeros(std::string(4096, '\0'));
  auto input = std::make_unique<std::istream>(&zeros);
  ReplayReader reader(std::move(input), "/dev/zero");
  ReplayStep step;
  EXPECT_FALSE(reader.Next(step));
  EXPECT_EQ(reader.failure(), ReplayFailure::kBadLine);
  EXPECT_NE(reader.error().find("(a line is at most 4096 bytes)"), std::string::npos)
      << reader.error();
  // The message quotes at most 80 bytes, and each zero byte is written as four characters, so the
  // quote takes about 320 of these 500.
  EXPECT_LT(reader.error().size(), 500u);
}

TEST(ReplayReadTest, LinesAreReadOnlyAsTheyAreReached) {
  EndlessInput waits("wait 0\n");
  // The input has no end, so a reader that loaded the whole replay up front would never get past
  // this point.
  ReplayReader reader(std::make_unique<std::istream>(&waits), "waits");
  ReplayStep step;
  for (int i = 0; i < 100000; ++i) ASSERT_TRUE(reader.Next(step)) << reader.error();
  EXPECT_EQ(step.line, 100000);
}

TEST(ReplayReadTest, ReadErrorIsNotTheEndOfTheReplay) {
  FailingInput failing;
  ReplayReader reader(std::make_unique<std::istream>(&failing), "broken.replay");
  ReplayStep step;
  EXPECT_FALSE(reader.Next(step));
  // Without a failure of its own, a broken disk would look like a replay that ended early.
  EXPECT_EQ(reader.failure(), ReplayFailure::kCannotRead);
  EXPECT_EQ(reader.error().rfind("broken.replay:1: cannot read the replay file", 0), 0u)
      << reader.error();
}

TEST(ReplayPlayerTest, TapTakesTwoFramesAndFlipsToBottomLeft) {
  engine::World world;
  ReplayPlayer player(Reader("tap 10 30\n"), 100, nullptr, nullptr);
  std::string error;
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // Replay files count y from the top and the pointer counts from the bottom: with a screen height
  // of 100, y 30 becomes 100 - 30 = 70.
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 70));
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_TRUE(player.finished());
}

TEST(ReplayPlayerTest, DragMovesAcrossItsDurationThenReleases) {
  engine::World world;
  ReplayPlayer player(Reader("drag 0 50 100 50 0.1\n"), 100, nullptr, nullptr);
  std::string error;
  std::vector<float> xs;
  // The limit of 10 frames keeps the test from hanging if the drag never finishes.
  for (int frame = 0; frame < 10 && !player.finished(); ++frame) {
    ASSERT_TRUE(player.BeforeFrame(0.05, error));
    world.Step(0.05);
    xs.push_back(engine::Input::mousePosition().x);
  }
  // At 0.05 seconds a frame, the 0.1 second drag is at 0, then halfway, then at its end. The
  // button is already up after the third frame.
  EXPECT_EQ(xs, (std::vector<float>{0, 50, 100}));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST(ReplayPlayerTest, WaitHoldsForItsTimeAndWorldPointsNeedACamera) {
  engine::World world;
  ReplayPlayer player(Reader("wait 0.1\ntap w:0,0,0\n"), 100, nullptr, nullptr);
  std::string error;
  // The wait fills two frames of 0.05 seconds; the third call reaches the tap, which cannot be
  // placed because this world has no camera.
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
  ReplayPlayer player(Reader("screenshot a.png\ntap 10 30\nscreenshot b.png\n"), 100, nullptr,
                      [&](const std::string& path) {
                        written.push_back(path);
                        // Captured by reference, so clearing the flag later makes the next
                        // screenshot fail.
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
  // The second screenshot line comes after the tap, which still holds this frame for its release,
  // so b.png has to wait for the next one.
  EXPECT_EQ(written.size(), 1u);
  writable = false;
  // This still succeeds: the failure shows up when the picture is written, after the frame is
  // drawn.
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_FALSE(player.AfterFrame(error));
  EXPECT_EQ(error, "replay line 3: cannot write b.png");
  EXPECT_EQ(player.failure(), ReplayFailure::kCannotWrite);
  // A replay that stops on a failure does not count as finished, even on its last line.
  EXPECT_FALSE(player.finished());
}

// "tapname" taps where the finder places the button when its line is reached, and stops
// the replay with the line's number when there is no such button.
TEST(ReplayPlayerTest, TapNameTapsTheButtonItFindsOrStopsNamingTheLine) {
  engine::World world;
  ReplayPlayer player(Reader("tapname Buy Ferry\ntapname Sell\n"), 100, nullptr, nullptr);
  std::vector<std::string> asked;
  player.SetButtonFinder([&](const std::string& name, engine::Vector2& at, std::string& why) {
    asked.push_back(name);
    if (name != "Buy Ferry") {
      why = "no active button named \"" + name + "\"";
      return false;
    }
    at = engine::Vector2(40, 25);  // from the bottom left, as the pointer takes it
    return true;
  });
  std::string error;
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // The finder's point is used as it stands; flipping it as for a plain tap would give y 75.
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(40, 25));
  ASSERT_TRUE(player.BeforeFrame(1.0 / 60, error));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  // The missing button stops the replay before the frame is run.
  EXPECT_FALSE(player.BeforeFrame(1.0 / 60, error));
  EXPECT_EQ(error, "replay line 2: no active button named \"Sell\"");
  EXPECT_EQ(player.failure(), ReplayFailure::kBadLine);
  // Each name is looked up once: the release two calls above did not ask again.
  EXPECT_EQ(asked, (std::vector<std::string>{"Buy Ferry", "Sell"}));
}

TEST(ReplayPlayerTest, BadLinePlaysTheLinesBeforeItThenStopsWithItsFailure) {
  struct Case {
    std::string replay;
    ReplayFailure failure;
    std::string error;
  };
  // Refuses each screenshot, which the second case needs; the first case stops at its unreadable
  // line.
  auto noScreenshot = [](const std::string&) { return false; };
  const Case cases[] = {
      {"down 1 1\nfly\n", ReplayFailure::kBadLine, "test.replay:2: cannot read 'fly'"},
      {"down 1 1\nscreenshot full.png\n", ReplayFailure::kCannotWrite,
       "replay line 2: cannot write full.png"},
  };
  for (const Case& c : cases) {
    engine::World world;
    ReplayPlayer player(Reader(c.replay), 100, nullptr, noScreenshot);
    std::string error;
    ASSERT_TRUE(PlayFrame(player, world, error)) << "the first line is played " << error;
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(player.finished());
    // PlayFrame covers both places a failure can come from: BeforeFrame for a line that cannot be
    // read, AfterFrame for a picture that cannot be written.
    EXPECT_FALSE(PlayFrame(player, world, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_EQ(player.failure(), c.failure);
    EXPECT_FALSE(player.finished());
  }
}

}  // namespace
}  // namespace app
