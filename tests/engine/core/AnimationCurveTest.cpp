/*
 * Checks AnimationCurve as a function of time and as an ordered list of keys. Evaluation finds the
 * span around a time and blends its two keys by their facing tangents, holding the end values
 * outside. Editing keeps keys sorted with no two at one time, and add and move return the
 * resulting index or -1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/AnimationCurve.h"

namespace engine {
namespace {

// Used as a tangent, infinity marks a span that holds its left value and jumps at the right key.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
  float time;
  float value;
};

// A curve from (0, 0) leaving at slope 2 to (2, 1) arriving flat. The unused
// tangents (first key's in, last key's out) are set wild on purpose.
AnimationCurve HermiteCurve() {
  // Keyframe takes time, value, in tangent and out tangent, in that order.
  return {Keyframe(0, 0, 100, 2), Keyframe(2, 1, 0, -100)};
}

TEST(AnimationCurveTest, HermiteSpanUsesLeftOutAndRightInTangentsScaledBySpan) {
  // With span 2 the tangents become 4 and 0; by the Hermite basis:
  // s = 0.5: 0.125 * 4 + 0.5 * 1 = 1; s = 0.25: 0.140625 * 4 + 0.15625 * 1 = 0.71875.
  const AnimationCurve curve = HermiteCurve();
  const Sample samples[] = {{0.0f, 0.0f}, {0.5f, 0.71875f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
  for (const Sample& s : samples) {
    EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-6f) << s.time;
  }
}

TEST(AnimationCurveTest, OutsideTheKeysTheEndValuesHold) {
  const AnimationCurve curve = HermiteCurve();
  EXPECT_EQ(curve.Evaluate(-5.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(99.0f), 1.0f);
  // NaN fails every ordered comparison, so it fits neither before, inside nor after the keys; the
  // result is settled as the first key's value.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurveTest, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  const AnimationCurve single{Keyframe(1, 7, 3, 3)};
  for (float t : {-1.0f, 1.0f, 4.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, LinearConstantAndEaseInOutShapes) {
  const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  // The slope is (20 - 10) / (3 - 1) = 5, so at 1.5 the value is 10 + 0.5 * 5 = 12.5.
  const Sample line[] = {{1.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 15.0f}, {2.9f, 19.5f}, {3.0f, 20.0f}};
  for (const Sample& s : line) EXPECT_NEAR(linear.Evaluate(s.time), s.value, 1e-5f) << s.time;

  const AnimationCurve flat = AnimationCurve::Constant(0, 1, 4);
  EXPECT_EQ(flat.Evaluate(0.37f), 4.0f);

  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
  // Equal start and end times leave no span to take a slope over, so a single key is made.
  EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).length(), 1);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
  // The first span is stepped by its left key's out tangent, the second by its right key's in
  // tangent; either one is enough.
  const AnimationCurve stepped{Keyframe(0, 1, 0, kInf), Keyframe(1, 5, 0, 0),
                               Keyframe(2, 3, kInf, 0)};
  EXPECT_EQ(stepped.Evaluate(0.0f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(stepped.Evaluate(1.5f), 5.0f);  // right key's in-tangent is infinite
  EXPECT_EQ(stepped.Evaluate(2.0f), 3.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAsTheyAreAddedMovedAndRemoved) {
  AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(3, 30), 3);
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key already sits at 1
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
  // Moving the key at 0 leaves times 1, 2, 2.5 and 3, so it lands at index 2.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
  // Time 3 is taken. The refused move must leave the key at 1 in place, as the final list shows.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1);
  EXPECT_EQ(curve.MoveKey(9, Keyframe(9, 0)), -1);
  EXPECT_TRUE(curve.RemoveKey(3));
  // Three keys remain after the first removal, so index 3 is now out of range.
  EXPECT_FALSE(curve.RemoveKey(3));
  const std::vector<Keyframe> expected{Keyframe(1, 10), Keyframe(2, 20), Keyframe(2.5f, 25)};
  EXPECT_EQ(curve.keys(), expected);
}

}  // namespace
}  // namespace engine
