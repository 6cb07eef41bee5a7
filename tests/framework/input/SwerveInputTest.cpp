#include <gtest/gtest.h>

#include "TouchWidgetFixture.h"
#include "framework/input/SwerveInput.h"

namespace Vandrel::Testing {
namespace {

using InputSystem::SwerveInput;

// A swipe control with an authored sensitivity of 2 on the full-screen touch area.
class SwerveInputTest : public TouchWidgetFixture {
 protected:
  SwerveInputTest() {
    swerve = area->AddComponent<SwerveInput>();
    swerve->sensitivity = 2;
    swerve->Initialize();
    swerve->SetInput(true);
  }

  SwerveInput* swerve = nullptr;
};

TEST_F(SwerveInputTest, ASwipeOfATenthOfTheScreenGivesATenthOfTheSensitivity) {
  Press({300, 250});
  Move({400, 250});  // 100 px right on a 1000 px screen
  Move({400, 300});  // then 50 px up: the movement since the last event only
  Release({400, 300});
  ASSERT_EQ(raised.size(), 4u);
  EXPECT_EQ(raised[0].event, "start");
  EXPECT_EQ(raised[1].event, "stationary");
  EXPECT_FLOAT_EQ(raised[1].x, 0.2f);
  EXPECT_FLOAT_EQ(raised[1].y, 0);
  EXPECT_FLOAT_EQ(raised[2].x, 0);
  EXPECT_FLOAT_EQ(raised[2].y, 0.1f);
  EXPECT_EQ(raised[3].event, "finish");
  for (const Raised& r : raised) {
    EXPECT_EQ(r.payload, swerve->axisArgs);  // one payload for every event
    EXPECT_EQ(r.z, 0);
  }
  EXPECT_EQ(raised[3].x, 0);
}

TEST_F(SwerveInputTest, SensitivityFollowsTheScreenWithoutCompounding) {
  swerve->Initialize();  // a second start-up
  EXPECT_FLOAT_EQ(swerve->ScaledSensitivity(), 2 / 1000.0f);
  engine::Screen::SetResolution(500, 500);
  Press({100, 250});
  Move({200, 250});
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_FLOAT_EQ(raised[1].x, 0.4f);
  EXPECT_FLOAT_EQ(swerve->sensitivity, 2);  // the authored value is left as it is
}

TEST_F(SwerveInputTest, TwoDragsWithoutMovementInBetweenGiveNoInput) {
  engine::PointerEventData pointer;
  pointer.position = {300, 250};
  swerve->OnPointerDown(pointer);
  pointer.position = {350, 260};
  swerve->OnDrag(pointer);
  swerve->OnDrag(pointer);
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_GT(raised[1].x, 0);
  EXPECT_EQ(raised[2].x, 0);
  EXPECT_EQ(raised[2].y, 0);
}

TEST_F(SwerveInputTest, SwitchedOffTheAreaTakesNoPress) {
  swerve->SetInput(false);
  Press({300, 250});
  Release({300, 250});
  EXPECT_TRUE(raised.empty());
  swerve->SetInput(true);
  Press({300, 250});
  EXPECT_EQ(raised.size(), 1u);
}

}  // namespace
}  // namespace Vandrel::Testing
