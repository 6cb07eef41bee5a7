/*
 * Pins down the scalar maths helpers: result types at compile time, then rounding, wrapping,
 * angles, interpolation, comparison and spring damping at run time. Most run-time checks loop over
 * tables of inputs and expected answers. The damping tests also carry state from call to call:
 * SmoothDamp returns the new position and updates the velocity passed to it, and both have to go
 * into the next step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Mixed int/float calls, common in ported game code, must pick the float form
// instead of failing to compile or truncating; all-integer calls stay int.
static_assert(std::is_same_v<decltype(Mathf::Max(0, 1.5f)), float>);
static_assert(std::is_same_v<decltype(Mathf::Min(2.5f, 1)), float>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
static_assert(std::is_same_v<decltype(Mathf::Max(0, 7)), int>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
static_assert(std::is_same_v<decltype(Mathf::Abs(-3)), int>);
// The compiler evaluates these, so Clamp and Max have to stay usable in constant expressions or
// the build stops here.
static_assert(Mathf::Clamp(5, 0, 3) == 3 && Mathf::Clamp(-1, 0, 3) == 0);
static_assert(Mathf::Max(0, 1.5f) == 1.5f && Mathf::Clamp(0.5f, 0, 1) == 0.5f);

struct RoundCase {
  float value;
  float rounded;
};

TEST(MathfRoundTest, HalvesGoToTheEvenNeighbour) {
  // Ties show the rule: 2.5 goes down to 2 and 3.5 up to 4, so adding a half and flooring would
  // fail. 8388607.5 is the largest float with a fraction; from 2^23 on the spacing is at least 1.
  const RoundCase cases[] = {
      {2.5f, 2.0f},   {3.5f, 4.0f},  {-2.5f, -2.0f},  {37.5f, 38.0f}, {112.5f, 112.0f},
      {0.49f, 0.0f},  {0.5f, 0.0f},  {1.5f, 2.0f},    {-0.5f, 0.0f},  {-1.5f, -2.0f},
      {-3.5f, -4.0f}, {2.51f, 3.0f}, {-2.51f, -3.0f}, {75.0f, 75.0f}, {8388607.5f, 8388608.0f},
      {1e10f, 1e10f},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    // 1e10 does not fit an int and casting it would be undefined, so that case checks Round alone.
    if (std::fabs(c.rounded) < 1e9f) {
      EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
  }
}

TEST(MathfRoundTest, IntConversionsFloorCeilAndSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
  // Out-of-range values stop at the int limits and NaN gives 0, where a bare cast would be
  // undefined.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

struct WrapCase {
  float t;
  float length;
  float expected;
};

TEST(MathfWrapTest, RepeatWrapsIntoTheHalfOpenRange) {
  const WrapCase cases[] = {
      {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {360.0f, 360.0f, 0.0f},
      {0.0f, 360.0f, 0.0f},    {7.5f, 2.5f, 0.0f},       {5.0f, 3.0f, 2.0f},
      {-7.0f, 3.0f, 2.0f},     {-1e-7f, 360.0f, 0.0f},
  };
  for (const WrapCase& c : cases) {
    float wrapped = Mathf::Repeat(c.t, c.length);
    EXPECT_NEAR(wrapped, c.expected, 1e-5f) << c.t << " mod " << c.length;
    // In float, -1e-7 + 360 rounds to 360, which is the length itself. The result has to stay
    // below the length, so that case expects 0.
    EXPECT_LT(wrapped, c.length);
  }
}

// The pattern repeats every 2 * length: with length 3, 4 folds back to 3 - 1 = 2, 7 starts over at
// 1, and -1 mirrors to 1.
TEST(MathfWrapTest, PingPongBouncesBetweenZeroAndLength) {
  const WrapCase cases[] = {
      {0.0f, 3.0f, 0.0f}, {1.0f, 3.0f, 1.0f}, {3.0f, 3.0f, 3.0f}, {4.0f, 3.0f, 2.0f},
      {4.5f, 3.0f, 1.5f}, {6.0f, 3.0f, 0.0f}, {7.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 1.0f},
  };
  for (const WrapCase& c : cases) {
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.expected, 1e-5f) << c.t;
  }
}

struct AnglePairCase {
  float current;
  float target;
  float expected;
};

// The turn is target - current brought into (-180, 180]: 190 becomes 190 - 360 = -170. A half turn
// comes out as +180 even when the target is -180.
TEST(MathfAngleTest, DeltaAngleIsTheShortSignedTurn) {
  const AnglePairCase cases[] = {
      {0.0f, 190.0f, -170.0f}, {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
      {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},
      {720.0f, 0.0f, 0.0f},    {45.0f, -45.0f, -90.0f}, {1080.0f, 1090.0f, 10.0f},
  };
  for (const AnglePairCase& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfAngleTest, LerpAndMoveTowardsAngleTakeTheShortWay) {
  // The result is the start plus a share of the short turn and is not wrapped: 350 + 0.5 * 20 =
  // 360, not 0.
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);  // t clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // Within reach it lands on the target as given, not on an equivalent angle.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfInterpolationTest, ClampedFormsStayInsideTheirEnds) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends leave no span to divide by; the answer is 0, not NaN.
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  // 3t^2 - 2t^3 at t = 0.25 is 0.1875 - 0.03125 = 0.15625, which float holds exactly.
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 2.0f), 1.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
}

TEST(MathfCompareTest, SignAndApproximately) {
  // Zero of either sign gives 1, unlike a sign function with a third result of 0.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // tolerance grows with size
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_GT(Mathf::Epsilon, 0.0f);
}

struct DampCase {
  float current;
  float target;
  float velocity;
  float smoothTime;
  float deltaTime;
  float maxSpeed;
};

// Each of these steps would carry the spring past its target.
constexpr DampCase kPassingSteps[] = {
    {0.0f, 1.0f, 50.0f, 0.1f, 0.1f, Mathf::Infinity},
    {0.0f, 10.0f, 100.0f, 0.5f, 0.2f, Mathf::Infinity},
    {5.0f, 2.0f, -200.0f, 0.2f, 0.05f, Mathf::Infinity},
    {0.0f, 0.01f, 5.0f, 0.3f, 1.0f / 60.0f, Mathf::Infinity},
    {-1.0f, 1.0f, 400.0f, 0.05f, 0.02f, Mathf::Infinity},
};

// And these stop short of it.
constexpr DampCase kShortSteps[] = {
    {0.0f, 1.0f, 10.0f, 0.1f, 0.1f, Mathf::Infinity},
    {5.0f, 2.0f, -40.0f, 0.2f, 0.05f, Mathf::Infinity},
    {0.0f, 10.0f, 100.0f, 0.5f, 0.2f, 2.0f},
    {0.0f, 10.0f, 0.0f, 0.0f, 0.02f, Mathf::Infinity},  // smoothTime floored, no overshoot
};

// In the first row omega is 2 / 0.1 = 20 and the gap is 1, so a critically damped spring passes
// the target once the starting speed exceeds (1 + 20 * 0.1) / 0.1 = 30. The row's 50 does; the
// matching row in kShortSteps, with 10, does not.
TEST(MathfSmoothDampTest, AStepThatWouldPassTheTargetLandsOnItAtRest) {
  for (const DampCase& c : kPassingSteps) {
    // SmoothDamp writes the new velocity back through this argument, so it needs a local copy of
    // the constant table entry.
    float velocity = c.velocity;
    float out =
        Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime, c.maxSpeed);
    // Exact equality is meant: the step ends on the target itself, and a velocity left above or
    // below zero would carry the next step off it.
    EXPECT_EQ(out, c.target) << "from " << c.current << " at " << c.velocity;
    EXPECT_EQ(velocity, 0.0f) << "from " << c.current << " at " << c.velocity;
  }
}

TEST(MathfSmoothDampTest, AShortStepStaysBetweenAndKeepsMoving) {
  for (const DampCase& c : kShortSteps) {
    float velocity = c.velocity;
    float out =
        Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime, c.maxSpeed);
    // The product is positive when the step heads for the target in either direction; going from 5
    // to 2, both factors are negative.
    EXPECT_GT((out - c.current) * (c.target - c.current), 0.0f) << "from " << c.current;
    EXPECT_LT(std::fabs(out - c.current), std::fabs(c.target - c.current)) << "from " << c.current;
    EXPECT_NE(velocity, 0.0f) << "from " << c.current;
  }
}

TEST(MathfSmoothDampTest, ClosesAboutSixtyPercentInOneSmoothTimeWithoutOvershoot) {
  // A critically damped spring with omega = 2 / smoothTime keeps (1 + 2) e^-2 = 41%
  // of the gap after smoothTime and (1 + 8) e^-8 = 0.3% after four.
  for (float smoothTime : {0.1f, 0.5f, 2.0f}) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
      float position = 0.0f, velocity = 0.0f;
      // Rounded because a float quotient such as 0.1 / (1/60) may fall just under 6, and
      // truncation would then lose a step.
      const int steps = static_cast<int>(std::lround(smoothTime / dt));
      for (int i = 0; i < 4 * steps; ++i) {
        float next = Mathf::SmoothDamp(position, 10.0f, velocity, smoothTime, dt);
        ASSERT_GE(next, position);
        ASSERT_LE(next, 10.0f);
        position = next;
        if (i + 1 == steps) {
          EXPECT_NEAR((10.0f - position) / 10.0f, 0.406f, 0.01f) << smoothTime;
        }
      }
      // The 0.3% left after four smooth times is about 0.03 of the starting gap of 10, hence the
      // 0.04 tolerance.
      EXPECT_NEAR(position, 10.0f, 0.04f) << smoothTime << " at " << dt;
    }
  }
}

TEST(MathfSmoothDampTest, MaxSpeedLimitsTheRate) {
  float position = 0.0f, velocity = 0.0f;
  for (int i = 0; i < 50; ++i) {
    float next = Mathf::SmoothDamp(position, 100.0f, velocity, 0.1f, 0.02f, 5.0f);
    EXPECT_LE((next - position) / 0.02f, 5.0f);
    position = next;
  }
  // Fifty steps of 0.02 make one second, so a cap of 5 allows at most 5 units. The lower bound
  // catches a limit that slows the motion far below the cap.
  EXPECT_GT(position, 4.0f);
  EXPECT_LE(position, 5.0f);
}

// A step of no time must leave the velocity alone too, or motion would resume at a different
// speed.
TEST(MathfSmoothDampTest, ZeroDeltaTimeChangesNothing) {
  float velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfSmoothDampTest, AngleTakesTheShortWayAcross360) {
  struct Case {
    float from, to, settlesAt;
  };
  // The goal is the start plus the short turn, left unwrapped: 350 + 20 = 370. From 90 to 450 the
  // turn is 0, so both sign checks below compare 0 with 0 and the final check alone tests that
  // row.
  const Case cases[] = {{350.0f, 10.0f, 370.0f}, {10.0f, 350.0f, -10.0f}, {90.0f, 450.0f, 90.0f}};
  for (const Case& c : cases) {
    float angle = c.from, velocity = 0.0f;
    // 120 steps at 1/60 are two seconds, or ten smooth times, which leaves a negligible gap.
    for (int i = 0; i < 120; ++i) {
      float next = Mathf::SmoothDampAngle(angle, c.to, velocity, 0.2f, 1.0f / 60.0f);
      // Heads for the short-way goal without backing off or passing it.
      ASSERT_GE((next - angle) * (c.settlesAt - c.from), 0.0f);
      ASSERT_GE((c.settlesAt - next) * (c.settlesAt - c.from), 0.0f);
      angle = next;
    }
    EXPECT_NEAR(angle, c.settlesAt, 0.01f) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace engine
