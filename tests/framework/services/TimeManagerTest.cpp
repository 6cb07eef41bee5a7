/*
 * Checks how TimeManager moves the engine's global time scale, either by a tween with a duration
 * and an ease or at once. The tests step a bare World by real seconds and read the scale back from
 * Time. The tween has to run on unscaled time, because it must finish a pause and also start again
 * from a scale of 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "framework/services/TimeManager.h"

namespace {

using engine::Time;

class TimeManagerTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(TimeManagerTest, APauseTweenReachesZeroOnUnscaledTimeAndThenGameTimeStands) {
  TimeManager::SetTime(0, 0.3f, engine::Ease::OutCirc);
  world.Step(0.1);
  EXPECT_GT(Time::timeScale(), 0.0f);
  EXPECT_LT(Time::timeScale(), 1.0f);
  world.Step(0.1);
  world.Step(0.1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const float pausedAt = Time::time();
  world.Step(0.5);
  EXPECT_EQ(Time::time(), pausedAt);
  EXPECT_FALSE(TimeManager::timeTween());
}

TEST_F(TimeManagerTest, ClosingEarlyClimbsFromTheScaleReachedBackToOneOverTheFullDuration) {
  TimeManager::SetTime(0, 0.3f, engine::Ease::OutCirc);
  world.Step(0.1);
  // About 0.255: a third of the way in time, out-circ has already covered 0.745 of the way from 1
  // to 0.
  const float reached = Time::timeScale();
  // Out-circ at a third of the way: 1 - sqrt(1 - (1/3 - 1)^2) of the scale is left.
  EXPECT_NEAR(reached, 1.0f - std::sqrt(1.0f - 4.0f / 9.0f), 1e-4f);
  TimeManager::SetTime(1, 0.3f, engine::Ease::OutCirc);
  world.Step(0.1);
  // The pause tween would have gone on down to about 0.057 by now; the climb stands near 0.81.
  EXPECT_GT(Time::timeScale(), reached) << "the pause tween no longer runs";
  EXPECT_LT(Time::timeScale(), 1.0f);
  world.Step(0.1);
  EXPECT_LT(Time::timeScale(), 1.0f) << "the climb takes the full 0.3 s";
  world.Step(0.1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, ResumingFromAFullPauseRunsWhileGameTimeIsStopped) {
  TimeManager::SetTime(0, 0.3f, engine::Ease::OutCirc);
  world.StepSeconds(0.5);
  ASSERT_EQ(Time::timeScale(), 0.0f);
  TimeManager::SetTime(1, 0.3f, engine::Ease::OutCirc);
  world.Step(0.15);
  // Half the duration gives sqrt(1 - 0.25), about 0.87, with out-circ. A tween on scaled time
  // would still be at 0.
  EXPECT_GT(Time::timeScale(), 0.5f);
  EXPECT_LT(Time::timeScale(), 1.0f);
  world.Step(0.15);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, SettingTheScaleAtOnceStopsARunningTween) {
  TimeManager::SetTime(0, 0.3f, engine::Ease::OutCirc);
  world.Step(0.1);
  TimeManager::SetTime(0.5f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  // Longer than the rest of the 0.3 s tween, which would otherwise have taken the scale on to 0.
  world.StepSeconds(0.5);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
