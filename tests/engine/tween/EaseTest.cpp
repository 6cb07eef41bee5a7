#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseRow {
  Ease ease;
  const char* name;
  float half;  // value at t = 0.5, worked out by hand from the ease's formula
};

// Values at the halfway point, where the eases of one family differ most.
const EaseRow kEaseTable[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InBack, "InBack", -0.0876975f},   // dips below 0 before the start
    {Ease::OutBack, "OutBack", 1.0876975f},  // overshoots past the end
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, TableAtStartHalfwayAndEnd) {
  for (const EaseRow& row : kEaseTable) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EaseValue(row.ease, 0.0f), 0.0f);
    EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.half, 1e-5f);
    EXPECT_EQ(EaseValue(row.ease, 1.0f), 1.0f);
  }
}

TEST(EaseTest, EveryEaseIsExactAtItsEndsAndClampsOutside) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
  }
}

TEST(EaseTest, BackOvershootIsTheCallersChoice) {
  // (s + 1)(-1/8) + s/4 + 1 for OutBack at 0.5: the reward label's overshoot of 5 gives 1.5.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 5.0f), 1.5f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 5.0f), -0.5f, 1e-6f);
  // No overshoot makes Back a plain cubic-like curve that stays inside 0..1.
  for (float t = 0.05f; t < 1.0f; t += 0.05f) {
    const float value = EaseValue(Ease::OutBack, t, 0.0f);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
  }
}

TEST(EaseTest, DefaultEaseIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(kDefaultOvershoot, 1.70158f);
}

}  // namespace
}  // namespace engine
