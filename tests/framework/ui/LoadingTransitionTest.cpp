/*
 * Checks the curtain that closes before a level reload and opens after it, by watching the width
 * of its rectangle. LoadSceneStart shrinks the width to 0 and, once closed, raises LevelFinish or
 * LevelRestart; LoadSceneFinish widens it back to 1000. The fixture notes both events in order, so
 * a test can tell a missing, early or doubled event. Waits of 0.45 and 0.55 s lie on either side
 * of the 0.5 s movement.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MenuFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"

namespace Vandrel::Testing {
namespace {

using Managers::Events::BoolArgs;
using Managers::Events::EventRunner;
using Managers::Events::IntArgs;

// The transition's rectangle is 1000 wide and 400 high; it closes and opens in 0.5 s.
class LoadingTransitionTest : public MenuFixture {
 protected:
  LoadingTransitionTest() {
    engine::Debug::SetStderr(false);
    Boot();
    Note(EventTypes::LevelFinish, "LevelFinish");
    Note(EventTypes::LevelRestart, "LevelRestart");
    world.Step();
  }
  ~LoadingTransitionTest() override { engine::Debug::SetStderr(true); }
  float Width() const { return transition->sizeDelta().x; }
  // Raises the event with a raw payload, so that a null or one of another type can be sent as well
  // as a bool.
  void Start(const engine::EventArgsPtr& payload) {
    bus().InvokeEvent(EventTypes::LoadSceneStart, payload);
  }
};

// Only a BoolArgs holding true asks for the next level; false, another type or no payload at all
// falls back to a restart.
TEST_F(LoadingTransitionTest, TheCloseRaisesTheEventThePayloadAsksFor) {
  struct Case {
    const char* what;
    engine::EventArgsPtr payload;
    const char* raised;
  };
  const Case cases[] = {
      {"next level", std::make_shared<BoolArgs>(true), "LevelFinish"},
      {"same level", std::make_shared<BoolArgs>(false), "LevelRestart"},
      {"another payload", std::make_shared<IntArgs>(1), "LevelRestart"},
      {"no payload", nullptr, "LevelRestart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    raised.clear();
    Start(c.payload);
    StepFor(0.6);
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    EXPECT_EQ(raised, std::vector<std::string>{c.raised});
    // The curtain must open before the next case, because a closed one ignores a new start.
    bus().InvokeEvent(EventTypes::LoadSceneFinish, nullptr);
    StepFor(0.6);
    EXPECT_FLOAT_EQ(Width(), 1000.0f);
  }
}

TEST_F(LoadingTransitionTest, ClosesOnRealTimeWhileThePauseHoldsGameTime) {
  engine::Time::SetTimeScale(0);
  // With the time scale at 0, a close on game time would stay at full width and its event would
  // not come.
  EventRunner::LoadSceneStart(false);
  StepFor(0.45);
  EXPECT_GT(Width(), 0.0f);
  EXPECT_TRUE(raised.empty());
  StepFor(0.1);
  EXPECT_EQ(raised, std::vector<std::string>{"LevelRestart"});
  // The close changes the width alone.
  EXPECT_FLOAT_EQ(transition->sizeDelta().y, 400.0f);
}

TEST_F(LoadingTransitionTest, ASecondRestartDuringTheCloseStartsItAgainAndRaisesOnce) {
  EventRunner::LoadSceneStart(false);
  StepFor(0.25);
  const float reached = Width();
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 1000.0f);
  EventRunner::LoadSceneStart(false);  // a full close from the width reached
  // 0.7 s after the first start, so its event would have come at 0.5 s had it not been replaced.
  // The second close ends at 0.75 s.
  StepFor(0.45);
  EXPECT_TRUE(raised.empty());
  EXPECT_GT(Width(), 0.0f);
  StepFor(0.1);
  EXPECT_EQ(raised, std::vector<std::string>{"LevelRestart"});
}

TEST_F(LoadingTransitionTest, AClosedTransitionIgnoresCloseUntilItHasOpenedAgain) {
  EventRunner::LoadSceneStart(true);
  StepFor(0.6);
  EventRunner::LoadSceneStart(false);  // the reload is already under way
  StepFor(0.6);
  // The start sent while closed adds no LevelRestart, neither at once nor after the length of a
  // full close.
  EXPECT_EQ(raised, std::vector<std::string>{"LevelFinish"});
  EXPECT_FLOAT_EQ(Width(), 0.0f);
  EventRunner::LoadSceneFinish();
  StepFor(0.6);
  EventRunner::LoadSceneStart(false);  // the next reload closes again
  StepFor(0.6);
  EXPECT_EQ(raised, (std::vector<std::string>{"LevelFinish", "LevelRestart"}));
}

TEST_F(LoadingTransitionTest, AnOpenDuringTheCloseCancelsItsEventAndReachesTheOpenWidth) {
  EventRunner::LoadSceneStart(false);
  StepFor(0.25);
  EventRunner::LoadSceneFinish();
  StepFor(0.45);
  // 0.45 s into the opening the width is still short of 1000, although it began from a half-closed
  // curtain.
  EXPECT_LT(Width(), 1000.0f);
  StepFor(0.1);  // the open takes the whole opening time from the half-closed width
  EXPECT_FLOAT_EQ(Width(), 1000.0f);
  EXPECT_FLOAT_EQ(transition->sizeDelta().y, 400.0f);
  // Waits well past the time of the cancelled close, so that a late event would show up in the
  // list.
  StepFor(1.0);
  EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace Vandrel::Testing
