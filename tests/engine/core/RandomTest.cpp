/*
 * Tests the seeded random generator for repeatable sequences, exact range limits and evenly spread
 * shapes. The generator's state is shared by its static calls, so tests that depend on particular
 * draws call InitState first, and one extra draw shifts the values after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/MathTestSupport.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// A mixed run of draws, to compare whole sequences.
std::vector<float> DrawSequence() {
  // Mixing the kinds of draw also catches one that consumes a different amount of the shared
  // sequence from run to run.
  std::vector<float> draws;
  for (int i = 0; i < 20; ++i) {
    draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    draws.push_back(Random::Range(-5.0f, 5.0f));
    draws.push_back(Random::insideUnitSphere().x);
    draws.push_back(Random::rotation().w);
  }
  return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random::InitState(1234);
  const std::vector<float> first = DrawSequence();
  Random::InitState(1234);
  EXPECT_EQ(DrawSequence(), first);
  Random::InitState(1235);
  EXPECT_NE(DrawSequence(), first);
}

TEST(RandomTest, IntRangeCoversMinToMaxMinusOne) {
  Random::InitState(99);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int value = Random::Range(-3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  // Six values, -3 to 2; with 5000 draws, missing one by chance is practically impossible.
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(Random::Range(0, 1), 0);
    int big = Random::Range(0, INT_MAX);
    ASSERT_TRUE(big >= 0 && big < INT_MAX);
    // This span is 2^32 - 1, too wide for an int, so max - min must not be computed in int.
    int full = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(full, INT_MAX);
  }
}

TEST(RandomTest, EmptyIntRangeGivesMin) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  // Seeds whose first 24-bit draw is all ones / all zeros (found by search).
  Random::InitState(14784396);
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  // Seeded again because the extreme value is the first draw after InitState, and the check above
  // has used it up.
  Random::InitState(14784396);
  EXPECT_EQ(Random::value(), 1.0f);
  Random::InitState(68341133);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
  Random::InitState(14784396);
  // With floats, min + (max - min) can round to a neighbour of max, so this asks for the end value
  // exactly.
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST(RandomTest, FloatRangeStaysInsideAndAcceptsEitherOrder) {
  Random::InitState(5);
  for (int i = 0; i < 5000; ++i) {
    float forward = Random::Range(0.1f, 0.7f);
    ASSERT_TRUE(forward >= 0.1f && forward <= 0.7f) << forward;
    // Swapped ends still mean the span from -1 to 3, unlike the int form, which returns its first
    // argument.
    float reversed = Random::Range(3.0f, -1.0f);
    ASSERT_TRUE(reversed >= -1.0f && reversed <= 3.0f) << reversed;
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, GeometricDrawsStayOnOrInsideTheirShapes) {
  Random::InitState(11);
  const int n = 4000;
  float sphereLength = 0, circleLength = 0;
  for (int i = 0; i < n; ++i) {
    Vector3 inside = Random::insideUnitSphere();
    ASSERT_LE(inside.sqrMagnitude(), 1.0f);
    sphereLength += inside.magnitude();
    Vector2 disc = Random::insideUnitCircle();
    ASSERT_LE(disc.sqrMagnitude(), 1.0f);
    circleLength += disc.magnitude();
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Uniform over the volume: mean distance 3/4 in a ball, 2/3 in a disc.
  EXPECT_NEAR(sphereLength / n, 0.75f, 0.02f);
  // At 4000 draws chance moves these means by roughly 0.004, well inside 0.02, while a radius
  // drawn evenly from 0 to 1 would average 0.5 and fail.
  EXPECT_NEAR(circleLength / n, 2.0f / 3.0f, 0.02f);
}

}  // namespace
}  // namespace engine
