/*
 * Checks when Delayer runs an action and how cancelling, pausing or a failing action changes that.
 * Each test has a fresh world on a fixed clock of 0.1 s a frame, so frame counts stand for game
 * time: a delay of 0.3 s ends on the third frame. The actions add to the fixture's counter, which
 * the test reads between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/utility/Delayer.h"

namespace Vandrel::Utility {
namespace {

// True while a cancellation of `id` waits in the list; the entry goes once its delay has consumed
// it.
bool Listed(int id) {
  const auto& cancelled = Delayer::CancelledDelays();
  return std::find(cancelled.begin(), cancelled.end(), id) != cancelled.end();
}

class DelayerTest : public ::testing::Test {
 protected:
  engine::World world{std::make_unique<engine::FixedClock>(0.1)};
  int runs = 0;
};

TEST_F(DelayerTest, RunsOnTheFrameGameTimeReachesTheEnd) {
  Delayer::Delay(0.3f, [this] { ++runs; });
  world.StepFrames(2);
  EXPECT_EQ(runs, 0);
  world.Step();
  EXPECT_EQ(runs, 1);
  world.StepFrames(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayerTest, ZeroOrNegativeDurationRunsInsideTheCall) {
  for (float duration : {0.0f, -1.0f}) {
    int id = Delayer::Delay(duration, [this] { ++runs; });
    Delayer::CancelDelay(id);  // already spent: the id stays cancelled for good
    EXPECT_TRUE(Listed(id));
  }
  EXPECT_EQ(runs, 2);
}

TEST_F(DelayerTest, CancelledDelayNeverRunsAndConsumesTheCancellationOnce) {
  int id = Delayer::Delay(1.0f, [this] { ++runs; });
  world.StepFrames(5);
  Delayer::CancelDelay(id);
  // The repeat adds no second entry. Five frames have passed, so the six below go beyond the end
  // at 1 s, where the entry is used up.
  Delayer::CancelDelay(id);
  EXPECT_EQ(std::count(Delayer::CancelledDelays().begin(), Delayer::CancelledDelays().end(), id),
            1);
  world.StepFrames(6);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(Listed(id));
}

TEST_F(DelayerTest, PendingIdIsNeverIssuedTwiceSoACancelReachesOnlyItsOwnDelay) {
  engine::Random::InitState(42);
  int first = Delayer::Delay(0.5f, [this] { ++runs; });
  engine::Random::InitState(42);  // the same draw comes up again: it must be redrawn
  // Adding 10 here and 1 above lets the sum tell which action ran: 1 means only the first.
  int second = Delayer::Delay(0.5f, [this] { runs += 10; });
  EXPECT_NE(first, second);
  Delayer::CancelDelay(second);
  world.StepFrames(6);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayerTest, PausedGameTimeHoldsTheDelay) {
  Delayer::Delay(0.2f, [this] { ++runs; });
  engine::Time::SetTimeScale(0);
  world.StepFrames(10);
  EXPECT_EQ(runs, 0);
  engine::Time::SetTimeScale(0.5f);
  // At half scale a frame adds 0.05 s, so three frames give 0.15 s and the fourth reaches 0.2 s.
  world.StepFrames(3);
  EXPECT_EQ(runs, 0);
  world.Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayerTest, EmptyActionAndThrowingActionStayInsideTheDelay) {
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  Delayer::Delay(0, nullptr);
  // With duration 0 the action runs inside this call, so an exception that escaped would surface
  // here.
  EXPECT_NO_THROW(Delayer::Delay(0, [] { throw std::runtime_error("broken action"); }));
  Delayer::Delay(0.1f, [this] { ++runs; });
  world.Step();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Contains("broken action"));
  engine::Debug::SetStderr(true);
}

TEST_F(DelayerTest, SurvivesTheSceneThatStartedIt) {
  engine::Scene* level = world.CreateScene("Level");
  Delayer::Delay(0.2f, [this] { ++runs; });
  world.RemoveScene(level);
  world.StepFrames(2);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Vandrel::Utility
