/*
 * Keeps keys sorted by time and blends between the two neighbours of the requested time. SetKeys
 * sorts what it is given, AddKey inserts at the right place and MoveKey goes through AddKey, so
 * Evaluate can rely on a binary search. The factories only choose keys and tangents.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

// Hermite span from left to right at time (left.time <= time < right.time).
float EvaluateSpan(const Keyframe& left, const Keyframe& right, float time) {
  // An infinite tangent on either side of the span makes a step: the left value holds until the
  // right key's time.
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
  const float span = right.time - left.time;
  const float s = (time - left.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // The tangents are slopes per unit of time; over the span they scale by its length.
  const float m0 = left.outTangent * span, m1 = right.inTangent * span;
  // With flat tangents and values 0 to 10, s = 0.25 gives 0.15625 * 10 = 1.5625, behind the 2.5 of
  // a straight line.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * left.value + (s3 - 2.0f * s2 + s) * m0 +
         (-2.0f * s3 + 3.0f * s2) * right.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero in the slope.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // Inner tangents equal to the slope reduce the cubic to a line. The outer ones are not used, as
  // the curve holds its end values there.
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                        Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after time; the one before it is at or before time.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierKey);
  // The checks above leave time strictly between the first and last key, so both neighbours exist.
  // Keys sharing a time never form a zero-length span, because right is strictly later than time.
  return EvaluateSpan(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  if (HasKeyAt(key.time, -1)) return -1;
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  // Checked before the erase and ignoring the moved key itself, so a refusal changes nothing and
  // the AddKey below finds no clash.
  if (index < 0 || index >= length() || HasKeyAt(key.time, index)) return -1;
  keys_.erase(keys_.begin() + index);
  // The index counts after the removal: moving key 0 of times 0, 1, 2 to 1.5 returns 1.
  return AddKey(key);
}

bool AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return false;
  keys_.erase(keys_.begin() + index);
  return true;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable because order matters for equal times: two keys at one interior time make a jump, and
  // Evaluate at that time gives the later one's value.
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  keys_ = std::move(keys);
}

// Compares times exactly, with no tolerance; a skip of -1 matches no index, so all keys are
// checked.
bool AnimationCurve::HasKeyAt(float time, int skip) const {
  for (int i = 0; i < length(); ++i) {
    if (i != skip && keys_[i].time == time) return true;
  }
  return false;
}

}  // namespace engine
