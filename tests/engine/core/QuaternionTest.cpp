#include <gtest/gtest.h>

#include "engine/core/MathTestSupport.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

struct TurnCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

TEST(QuaternionEulerTest, AppliesZThenXThenYInTheLeftHandedFrame) {
  // Worked by hand: +90 about y takes forward to right, +90 about x takes forward
  // to down (and up to forward), +90 about z takes right to up.
  const TurnCase cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      // x then y: forward -> down -> down (y first would give right).
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
      // up -x-> forward -y-> right (y first would leave up at forward).
      {{90, 90, 0}, Vector3::up(), Vector3::right()},
      // z then y: right -> up -> up (y first would give back).
      {{0, 90, 90}, Vector3::right(), Vector3::up()},
      // z then x: right -> up -> forward (x first would give up).
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},
      // all three: right -z-> up -x-> forward -y-> right.
      {{90, 90, 90}, Vector3::right(), Vector3::right()},
      // forward -z-> forward -x-> down -y-> down.
      {{90, 90, 90}, Vector3::forward(), Vector3::down()},
  };
  for (const TurnCase& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << "Euler" << c.euler.ToString() << " * " << c.input.ToString();
  }
}

TEST(QuaternionEulerTest, IsTheProductOfAxisTurnsYTimesXTimesZ) {
  const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 200}, {33, -12, 359}, {170, 95, -88}};
  for (Vector3 e : angles) {
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                          Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e.ToString();
  }
}

struct RoundTripCase {
  Vector3 euler;     // angles given to Euler
  Vector3 expected;  // what eulerAngles gives back
  // Near x = 90 the float quaternion pins y and z separately only to about
  // 1e-7 / cos(x) radians (their difference stays exact).
  float tolerance = 2e-3f;
};

TEST(QuaternionEulerTest, EulerAnglesRoundTripIntoZeroTo360) {
  const RoundTripCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{45, 200, 300}, {45, 200, 300}},
      {{300, 10, 350}, {300, 10, 350}},
      {{0, 359.5f, 0}, {0, 359.5f, 0}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{0, 720 + 15, 0}, {0, 15, 0}},
      {{89, 30, 20}, {89, 30, 20}},
      {{89.9f, 45, 60}, {89.9f, 45, 60}, 1e-2f},
      {{271, 100, 5}, {271, 100, 5}},
      // x beyond 90 is the same rotation as 180 - x with y and z turned half round.
      {{100, 0, 0}, {80, 180, 180}},
      // Gimbal lock: z folds into y (plus for x = 90, minus for x = -90).
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{270, 0, 0}, {270, 0, 0}},
  };
  for (const RoundTripCase& c : cases) {
    const Quaternion q = Quaternion::Euler(c.euler);
    const Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f) << c.euler.ToString();
      EXPECT_LT(back[i], 360.0f) << c.euler.ToString();
      EXPECT_NEAR(AngleGap(back[i], c.expected[i]), 0.0f, c.tolerance)
          << "Euler" << c.euler.ToString() << " came back as " << back.ToString();
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f)) << c.euler.ToString();
  }
}

TEST(QuaternionEulerTest, EulerAnglesRebuildTheRotationAtAndAroundGimbalLock) {
  for (float x : {-90.01f, -90.0f, -89.999f, 89.98f, 89.999f, 90.0f, 90.0001f, 90.02f}) {
    const Quaternion q = Quaternion::Euler(x, 30, 20);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f)) << x;
  }
  Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    const Quaternion q = Random::rotation();
    const Vector3 e = q.eulerAngles();
    ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-3f)) << e.ToString();
    ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360);
  }
}

TEST(QuaternionAxisTest, AngleAxisNormalisesTheAxisAndIgnoresAZeroOne) {
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::forward(), Vector3::right()));
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
  float degrees = 0;
  Vector3 axis;
  Quaternion::AngleAxis(-120, {1, 1, 0}).ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 120.0f, 1e-4f);
  EXPECT_TRUE(Near(axis, -Vector3(1, 1, 0).normalized()));
}

TEST(QuaternionLookTest, ForwardPointsAlongTheDirectionWithUpKeptUpright) {
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, 0.5f, 3}, {0, -1, 0.001f}};
  for (Vector3 direction : directions) {
    const Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized())) << direction.ToString();
    // The object's right stays level and its up leans toward the world's up.
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f) << direction.ToString();
    EXPECT_GT((q * Vector3::up()).y, 0.0f) << direction.ToString();
  }
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionLookTest, ZeroDirectionGivesIdentityOrTheFallback) {
  const Quaternion kept = Quaternion::Euler(0, 123, 0);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  EXPECT_EQ(Quaternion::LookRotationOr(Vector3::zero(), Vector3::up(), kept), kept);
  EXPECT_EQ(Quaternion::LookRotationOr({1e-7f, 0, 0}, Vector3::up(), kept), kept);
  EXPECT_TRUE(SameRotation(Quaternion::LookRotationOr(Vector3::right(), Vector3::up(), kept),
                           Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionLookTest, ForwardParallelToUpStillGivesAValidRotation) {
  struct Case {
    Vector3 forward, up;
  };
  const Case cases[] = {{Vector3::up(), Vector3::up()}, {Vector3::down(), Vector3::up()},
                        {{1, 0, 0}, {3, 0, 0}},         {{0, 2, 1e-7f}, Vector3::up()},
                        {{0, 1, 1e-5f}, Vector3::up()}, {Vector3::forward(), Vector3::zero()}};
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.forward.ToString();
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized(), 2e-5f))
        << c.forward.ToString();
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), q * Vector3::up()), 0.0f, 1e-5f);
  }
  // Looking straight up or down is the plain pitch from the world's forward.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(-90, 0, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0)));
}

TEST(QuaternionFromToTest, TurnsTheShortestWayIncludingOpposites) {
  struct Case {
    Vector3 from, to;
  };
  const Case cases[] = {{Vector3::forward(), Vector3::right()},
                        {Vector3::up(), {0, 3, 0}},
                        {Vector3::forward(), Vector3::back()},
                        {Vector3::right(), Vector3::left()},
                        {{1, 2, 3}, {-3, 1, 0.5f}},
                        {{1, 2, 3}, {-1, -2, -3.0001f}}};
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-4f)) << c.to.ToString();
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
}

TEST(QuaternionBlendTest, SlerpClampsTAndTakesTheShortWay) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.5f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -0.5f), a));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));
  // 10 to 350 is 20 degrees through 0, not 340 the long way.
  EXPECT_TRUE(SameRotation(
      Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), a));
  // -b is the same rotation as b; the blend must not swing the long way round.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3.0f), b));
}

TEST(QuaternionBlendTest, RotateTowardsStepsByAtMostMaxDegrees) {
  const Quaternion from = Quaternion::Euler(0, 0, 0), to = Quaternion::Euler(0, 90, 0);
  const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
  // Within reach it lands exactly on the target.
  const Quaternion reached = Quaternion::RotateTowards(Quaternion::Euler(0, 80, 0), to, 30.0f);
  EXPECT_EQ(reached.x, to.x);
  EXPECT_EQ(reached.y, to.y);
  EXPECT_EQ(reached.z, to.z);
  EXPECT_EQ(reached.w, to.w);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0.0f), from));
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(from, to, -30.0f), Quaternion::Euler(0, -30, 0)));
  // Repeated small steps arrive and stay.
  Quaternion q = Quaternion::Euler(10, 200, -30);
  for (int i = 0; i < 200; ++i) q = Quaternion::RotateTowards(q, to, 1.0f);
  EXPECT_EQ(Quaternion::Angle(q, to), 0.0f);
}

TEST(QuaternionCompareTest, AngleAndApproximateEquality) {
  const Quaternion a = Quaternion::Euler(20, 40, 60);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180.0f,
              1e-4f);
  EXPECT_NEAR(Quaternion::Angle(a, a * Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-4f);
  EXPECT_EQ(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0.0f);
  // Equal within about 0.16 degrees, whichever sign the quaternion carries.
  EXPECT_EQ(a, Quaternion(-a.x, -a.y, -a.z, -a.w));
  EXPECT_EQ(a, a * Quaternion::Euler(0, 0.1f, 0));
  EXPECT_NE(a, a * Quaternion::Euler(0, 0.5f, 0));
}

TEST(QuaternionAlgebraTest, InverseUndoesAndProductsApplyRightToLeft) {
  const Quaternion a = Quaternion::Euler(30, -70, 15), b = Quaternion::Euler(-5, 120, 80);
  const Vector3 v{1, -2, 3};
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-5f));
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
  Quaternion c = a;
  c *= b;
  EXPECT_TRUE(SameRotation(c, a * b));
  EXPECT_EQ(Quaternion(), Quaternion::identity());
  EXPECT_TRUE(SameRotation(Quaternion(0, 2, 0, 0).normalized(), Quaternion::Euler(0, 180, 0)));
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace engine
