/*
 * Checks that ReactiveUtils runs delayed and repeated actions on game time, and that destroying
 * the owner or disposing the subscription stops them. Each test keeps the returned subscription in
 * a local variable while it steps a world at 0.1 s a frame and counts the runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/utility/ReactiveUtils.h"

namespace Vandrel::Utility {
namespace {

class ReactiveUtilsTest : public ::testing::Test {
 protected:
  engine::World world{std::make_unique<engine::FixedClock>(0.1)};
  int runs = 0;
};

TEST_F(ReactiveUtilsTest, DelayWithAnOwnerDestroyedFirstNeverRuns) {
  engine::GameObject* owner = world.CreateObject("Owner");
  auto subscription = ReactiveUtils::Delay(
      2, [this] { ++runs; }, owner);
  world.StepFrames(10);
  // Only 1 s of the 2 s has passed here; the 20 frames that follow go well beyond the end.
  world.Destroy(owner);
  world.StepFrames(20);
  EXPECT_EQ(runs, 0);
}

TEST_F(ReactiveUtilsTest, IntervalRunsOnGameTimeUntilDisposed) {
  auto subscription = ReactiveUtils::Interval(0.5f, [this] { ++runs; });
  world.StepFrames(20);  // two seconds
  EXPECT_EQ(runs, 4);
  engine::Time::SetTimeScale(0);
  world.StepFrames(20);
  EXPECT_EQ(runs, 4);
  engine::Time::SetTimeScale(1);
  subscription.Dispose();
  world.StepFrames(20);
  EXPECT_EQ(runs, 4);
}

TEST_F(ReactiveUtilsTest, DelayRunsOnceAfterItsTime) {
  auto subscription = ReactiveUtils::Delay(0.3f, [this] { ++runs; });
  world.StepFrames(2);
  EXPECT_EQ(runs, 0);
  // Runs far past 0.3 s, so an action that repeated would be counted more than once.
  world.StepFrames(10);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Vandrel::Utility
