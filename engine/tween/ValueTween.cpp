/*
 * Animates one value: the base tween hands Render a time within the loop, ValueAt turns it into a
 * value, and the setter receives it. Setup and the other Set calls only store settings. Startup
 * then reads the live start, settles the end and, for a speed-based tween, the duration, so the
 * settings must be in place before it runs. Incremental looping moves start and end along between
 * loops.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

// How far a value travels from a to b: the measure a speed-based tween divides by its speed.
float Distance(float a, float b) {
  return std::fabs(b - a);
}
float Distance(Vector2 a, Vector2 b) {
  return Vector2::Distance(a, b);
}
float Distance(Vector3 a, Vector3 b) {
  return Vector3::Distance(a, b);
}
float Distance(Quaternion a, Quaternion b) {
  return Quaternion::Angle(a, b);
}
// Measured as Vector4, so a change in alpha counts as distance too.
float Distance(Color a, Color b) {
  return Vector4::Distance(a, b);
}

// The punch offset's weight at linear progress u: `vibrato` half swings, damped linearly to
// exactly 0 at u = 1; swings below the rest are scaled by the elasticity.
float PunchWave(float u, int vibrato, float elasticity) {
  // An ease that overshoots past 1 would turn the damping factor negative; this holds the value at
  // rest instead.
  if (u >= 1.0f) return 0.0f;
  float swing = std::sin(Mathf::PI * static_cast<float>(std::max(1, vibrato)) * u);
  // With vibrato 2 and elasticity 0.5, u = 0.25 gives 1 * 0.75 = 0.75, and u = 0.75 gives -0.5 *
  // 0.25 = -0.125.
  if (swing < 0.0f) swing *= Mathf::Clamp01(elasticity);
  return swing * (1.0f - u);
}

// Height of the hops at linear progress u (0 at every landing, 1 at the top of each hop).
float HopHeight(float u, int jumps) {
  if (u <= 0.0f || u >= 1.0f) return 0.0f;
  const float hops = u * static_cast<float>(std::max(1, jumps));
  const float within = hops - std::floor(hops);
  // A parabola through 0, 1 and 0. With 2 jumps, u = 0.25 is halfway through the first hop (height
  // 1) and u = 0.5 is the landing between hops (height 0).
  return 4.0f * within * (1.0f - within);
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween() : Tween(kValueTweenSlot<T>) {}

template <class T>
void ValueTween<T>::Setup(Getter getter, Setter setter, T endValue, float duration) {
  getter_ = std::move(getter);
  setter_ = std::move(setter);
  end_ = endValue;
  duration_ = std::max(0.0f, duration);
}

template <class T>
void ValueTween<T>::SetEndFromStart(std::function<T(const T&)> resolve) {
  resolveEnd_ = std::move(resolve);
}

template <class T>
void ValueTween<T>::SetPunch(T punch, int vibrato, float elasticity) {
  shape_ = Shape::Punch;
  punch_ = punch;
  vibrato_ = vibrato;
  elasticity_ = elasticity;
}

template <class T>
void ValueTween<T>::SetJump(float power, int numJumps) {
  shape_ = Shape::Jump;
  jumpPower_ = power;
  jumps_ = numJumps;
}

template <class T>
void ValueTween<T>::Startup() {
  if (getter_) start_ = getter_();
  if (resolveEnd_) end_ = resolveEnd_(start_);
  if (shape_ == Shape::Punch) end_ = start_;
  if (!speedBased_) return;
  // Until this point a speed-based tween keeps its speed in duration_. A distance of 10 at speed 4
  // becomes a duration of 2.5; a speed of 0 or less gives duration 0.
  const float speed = duration_;
  const float distance = shape_ == Shape::Punch ? 0.0f : Distance(start_, end_);
  if (speed <= 0.0f) Debug::Log("Tween: a speed-based tween needs a speed above 0");
  duration_ = speed > 0.0f ? distance / speed : 0.0f;
}

template <class T>
T ValueTween<T>::Blend(float eased) const {
  // Returning the stored ends avoids rounding, as start + (end - start) need not equal end in
  // floats. Other fractions are not clamped, so an overshooting ease goes past the end.
  if (eased == 0.0f) return start_;
  if (eased == 1.0f) return end_;
  if constexpr (std::is_same_v<T, Quaternion>) {
    return Quaternion::SlerpUnclamped(start_, end_, eased);
  } else {
    return start_ + (end_ - start_) * eased;
  }
}

template <class T>
T ValueTween<T>::ValueAt(float loopTime) const {
  const float linear = duration_ > 0.0f ? Mathf::Clamp01(loopTime / duration_) : 1.0f;
  const float eased = EasedFraction(loopTime);
  if constexpr (!std::is_same_v<T, Quaternion>) {
    if (shape_ == Shape::Punch) {
      const float weight = PunchWave(eased, vibrato_, elasticity_);
      return weight == 0.0f ? start_ : start_ + punch_ * weight;
    }
  }
  T value = Blend(eased);
  if constexpr (std::is_same_v<T, Vector3>) {
    // The height follows linear time while the path follows the ease, so the hops last equally
    // long whatever the ease.
    if (shape_ == Shape::Jump) value.y += jumpPower_ * HopHeight(linear, jumps_);
  }
  return value;
}

template <class T>
void ValueTween<T>::Render(float loopTime, bool, bool) {
  // The value depends on loopTime alone, so direction and callbacks make no difference here.
  if (setter_) setter_(ValueAt(loopTime));
}

template <class T>
void ValueTween<T>::OnLoopWrapped(int) {
  if (loopType() != LoopType::Incremental || shape_ == Shape::Punch) return;
  if constexpr (std::is_same_v<T, Quaternion>) {
    const Quaternion turn = end_ * Quaternion::Inverse(start_);
    start_ = end_;
    end_ = (turn * end_).normalized();
  } else {
    const T change = end_ - start_;
    start_ = end_;
    end_ = end_ + change;
  }
}

template <class T>
void ValueTween<T>::ResetForReuse() {
  Tween::ResetForReuse();
  // Dropping the functions also frees whatever they captured. The values below repeat the member
  // defaults in the class and must stay equal to them.
  getter_ = nullptr;
  setter_ = nullptr;
  resolveEnd_ = nullptr;
  shape_ = Shape::Blend;
  start_ = T{};
  end_ = T{};
  punch_ = T{};
  vibrato_ = 10;
  elasticity_ = 1;
  jumpPower_ = 0;
  jumps_ = 1;
}

// The template bodies live here, so a further value type needs an instantiation here, an extern
// declaration in the header and its own slot.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Quaternion>;
template class ValueTween<Color>;

}  // namespace engine
