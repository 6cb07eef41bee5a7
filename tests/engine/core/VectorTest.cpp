/*
 * Checks the arithmetic and the edge cases of the vector types with fixed inputs and hand-worked
 * results; the tests share no state and can run in any order. Angles are in degrees. Near, or a
 * tolerance, is used where rounding is expected, and plain equality where a result must land on a
 * given value, such as a target that was reached or a zero returned for input without a direction.
 */
#include <gtest/gtest.h>

#include "engine/core/MathTestSupport.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

// By components, (0,1,0) x (0,0,1) = (1,0,0), which is right. The other two lines are cyclic turns
// of the same rule, so swapping two operands or flipping one axis breaks them.
TEST(Vector3Test, CrossFollowsTheLeftHandedFrame) {
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

// Two directions of any length and the unsigned angle between them.
struct AngleCase {
  Vector3 from;
  Vector3 to;
  float degrees;
};

// A sideways step of 1e-4 on a unit vector is 1e-4 radians, or 0.0057295779 degrees. Its cosine
// differs from 1 by about 5e-9, which a float can't hold, so an arccosine of the dot product would
// give 0 here. A zero vector has no direction and yields 0.
TEST(Vector3Test, AngleIsUnsignedAndAccurateNearZeroAndOpposite) {
  const AngleCase cases[] = {
      {Vector3::right(), Vector3::up(), 90.0f},
      {Vector3::right(), Vector3::left(), 180.0f},
      {Vector3::forward(), Vector3::forward() * 3.0f, 0.0f},
      {Vector3::zero(), Vector3::up(), 0.0f},
      {{1, 1, 0}, {0, 1, 0}, 45.0f},
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057295779f},
      {{1, 0, 0}, {-1, 1e-4f, 0}, 179.9942704f},
  };
  for (const AngleCase& c : cases) {
    // The tolerance grows with the angle, about 9e-4 at 90 degrees, and keeps a floor of 1e-6 for
    // the cases that expect 0.
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, c.degrees * 1e-5f + 1e-6f)
        << c.from.ToString() << " " << c.to.ToString();
  }
}

TEST(Vector3Test, SignedAngleAgreesWithAngleAxis) {
  // Turning from forward to right about up is +90, as AngleAxis(90, up) does.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
              1e-5f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f,
              1e-5f);
  const Vector3 axis = Vector3(0.3f, 1.0f, -0.2f).normalized();
  // Only a vector perpendicular to the axis sweeps the full rotation angle, so `from` is first
  // flattened into the axis's plane.
  const Vector3 from = Vector3::ProjectOnPlane({1, 0, 0}, axis).normalized();
  for (float degrees : {-170.0f, -45.0f, 10.0f, 135.0f}) {
    Vector3 to = Quaternion::AngleAxis(degrees, axis) * from;
    EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-3f);
  }
}

TEST(Vector3Test, ProjectionsAndReflection) {
  EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}));
  // Projecting onto a zero vector gives zero instead of dividing by its squared length.
  EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero());
  // The plane normal need not have unit length.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector3Test, LengthLimitsAndNormalising) {
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
  EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 6.0f), Vector3(3, 4, 0));
  EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), {0.6f, 0.8f, 0}));
  // Too short to give a reliable direction, so the result is zero rather than a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  Vector3 v{0, 0, -7};
  v.Normalize();
  EXPECT_EQ(v, Vector3::back());
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3Test, MoveTowardsLandsExactlyAndNeverPasses) {
  const Vector3 target{10, 0, 0};
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 3.0f), Vector3(3, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, target, 3.0f), target);
  // No distance is left, so there is no direction to divide out; the target itself must come back.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 3.0f), target);
  EXPECT_EQ(Vector3::MoveTowards({5, 0, 0}, target, -1.0f), Vector3(4, 0, 0));  // backs away
}

TEST(Vector3Test, LerpClampsAndUnclampedExtrapolates) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(4, 8, 12));
}

TEST(Vector3Test, SmoothDampLandsOnTheTargetInsteadOfPassingIt) {
  // At 50 units a second, 0.1 s would carry each axis 5 units, well past the target 1 unit away.
  // The call must stop there and also zero the velocity it was passed, or the next call would
  // leave the target again.
  Vector3 velocity{50, 0, 50};
  Vector3 out = Vector3::SmoothDamp({0, 0, 0}, {1, 0, 1}, velocity, 0.1f, 0.1f);
  EXPECT_EQ(out, Vector3(1, 0, 1));
  EXPECT_EQ(velocity, Vector3::zero());
}

TEST(Vector3Test, SmoothDampConvergesAlongTheLineAndHonoursMaxSpeed) {
  const Vector3 target{3, -4, 0};
  Vector3 position, velocity;
  // Sixty steps make one second, four times the smoothing time. No step may increase the distance,
  // and the zero angle at the end shows that both axes advance in proportion.
  for (int i = 0; i < 60; ++i) {
    Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
    ASSERT_LE(Vector3::Distance(next, target), Vector3::Distance(position, target));
    position = next;
  }
  EXPECT_TRUE(Near(position, target, 0.03f));
  EXPECT_NEAR(Vector3::Angle(position, target), 0.0f, 1e-2f);

  position = velocity = Vector3::zero();
  // The target is about 141 units away, far enough for the limit of 5 units a second to hold the
  // motion back. The speed is measured from the distance really covered, not from `velocity`.
  Vector3 far{100, 0, 100};
  for (int i = 0; i < 50; ++i) {
    Vector3 next = Vector3::SmoothDamp(position, far, velocity, 0.1f, 0.02f, 5.0f);
    EXPECT_LE(Vector3::Distance(next, position) / 0.02f, 5.0f + 1e-3f);
    position = next;
  }
}

TEST(Vector3Test, ToStringHasTwoDecimalsAndNoNegativeZero) {
  EXPECT_EQ(Vector3(1, -2.5f, 0).ToString(), "(1.00, -2.50, 0.00)");
  // -0.001 rounds to zero and must lose its sign. The float nearest 12.345 lies slightly above it,
  // hence 12.35.
  EXPECT_EQ(Vector3(-0.001f, 0.004f, 12.345f).ToString(), "(0.00, 0.00, 12.35)");
}

// The copy-style initialisation compiles only while these conversions stay implicit. Widening
// fills the new component with 0, w included, and narrowing drops the last one.
TEST(VectorConversionTest, Vector2AndVector3ConvertBothWays) {
  Vector3 widened = Vector2(1, 2);
  EXPECT_EQ(widened, Vector3(1, 2, 0));
  Vector2 narrowed = Vector3(1, 2, 3);
  EXPECT_EQ(narrowed, Vector2(1, 2));
  Vector4 homogeneous = Vector3(1, 2, 3);
  EXPECT_EQ(homogeneous, Vector4(1, 2, 3, 0));
  Vector3 dropped = Vector4(1, 2, 3, 4);
  EXPECT_EQ(dropped, Vector3(1, 2, 3));
}

TEST(VectorIndexTest, IndexReadsAndWritesTheNamedComponent) {
  Vector3 v{1, 2, 3};
  v[1] = 7;
  EXPECT_EQ(v, Vector3(1, 7, 3));
  EXPECT_EQ(v[0] + v[2], 4.0f);
  Vector4 w{1, 2, 3, 4};
  w[3] = 9;
  EXPECT_EQ(w.w, 9.0f);
  Vector2 p{5, 6};
  p[0] = 1;
  EXPECT_EQ(p, Vector2(1, 6));
}

TEST(Vector2Test, AnglesAreCounterClockwisePositive) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-5f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-5f);
  // Turning from (1,0) to (-1,-1) the short way is clockwise, yet Angle reports it without a sign.
  EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, -1}), 135.0f, 1e-4f);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector2Test, SmoothDampAndMoveTowardsStopAtTheTarget) {
  Vector2 velocity{60, 0};
  EXPECT_EQ(Vector2::SmoothDamp({0, 0}, {1, 0}, velocity, 0.1f, 0.1f), Vector2(1, 0));
  EXPECT_EQ(velocity, Vector2::zero());
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 2}, 5.0f), Vector2(0, 2));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude({0, 10}, 1.0f), Vector2(0, 1)));
}

}  // namespace
}  // namespace engine
