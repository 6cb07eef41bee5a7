#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Keyframe.h"

namespace engine {

// An authored real function of a real (eases, value curves): keys sorted by
// time joined by cubic Hermite spans. Before the first key and after the last
// the curve holds the end value; an empty curve is 0 everywhere and a single
// key is constant.
class AnimationCurve {
 public:
  // A curve with no keys.
  AnimationCurve() = default;
  // A curve through these keys (sorted by time; keys sharing a time keep their order).
  AnimationCurve(std::initializer_list<Keyframe> keys);
  // A curve through these keys (sorted by time; keys sharing a time keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key if the times match.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // value from timeStart to timeEnd (and beyond).
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // S-shaped ease from (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // The curve's value at time.
  float Evaluate(float time) const;

  // Inserts key in time order and returns its index; -1 (nothing added) when a key
  // already sits at that time.
  int AddKey(Keyframe key);
  // Inserts a key with flat tangents; see AddKey(Keyframe).
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces the key at index with key, re-sorting; returns the key's new index, or -1
  // (nothing changed) when index is out of range or another key sits at key.time.
  int MoveKey(int index, Keyframe key);
  // Removes the key at index; false when index is out of range.
  bool RemoveKey(int index);
  // Replaces all keys (sorted by time; keys sharing a time keep their order).
  void SetKeys(std::vector<Keyframe> keys);

  // The keys in time order.
  const std::vector<Keyframe>& keys() const { return keys_; }
  // How many keys the curve has.
  int length() const { return static_cast<int>(keys_.size()); }
  // The key at index (0 <= index < length()).
  const Keyframe& operator[](int index) const { return keys_[index]; }

 private:
  // True when some key other than the one at skip has this exact time.
  bool HasKeyAt(float time, int skip) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
