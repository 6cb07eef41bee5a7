#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// The manager's free list for each kind of tween.
template <class T>
inline constexpr int kValueTweenSlot = -1;
template <>
inline constexpr int kValueTweenSlot<float> = 0;
template <>
inline constexpr int kValueTweenSlot<Vector2> = 1;
template <>
inline constexpr int kValueTweenSlot<Vector3> = 2;
template <>
inline constexpr int kValueTweenSlot<Quaternion> = 3;
template <>
inline constexpr int kValueTweenSlot<Color> = 4;
inline constexpr int kSequenceSlot = 5;
inline constexpr int kTweenSlotCount = 6;

// A tween of one value (float, Vector2, Vector3, Quaternion or Color) read through a getter
// and written through a setter. The start is read when the tween starts (after its delay).
// Quaternions turn the shortest way (spherical blend); the other types blend linearly.
template <class T>
class ValueTween final : public Tween {
 public:
  // Reads the animated value / writes it.
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // How the value travels from its start.
  enum class Shape {
    Blend,  // from the start to the end
    Punch,  // shakes around the start and comes back to it exactly
    Jump,   // to the end while hopping up and down (Vector3 only)
  };

  // An empty tween; TweenManager makes them and Setup fills them.
  ValueTween();

  // What the tween animates and where the value goes.
  void Setup(Getter getter, Setter setter, T endValue, float duration);
  // Works the end out from the start value when the tween starts (look-at, fading one
  // channel of a colour).
  void SetEndFromStart(std::function<T(const T& start)> resolve);
  // Makes the tween a punch: an offset of `punch` that swings `vibrato` times with less and
  // less force, swinging back past the rest `elasticity` (0..1) as far, and ends at rest.
  void SetPunch(T punch, int vibrato, float elasticity);
  // Makes the tween a jump of `numJumps` hops reaching `power` above the straight path.
  void SetJump(float power, int numJumps);

  // The value read when the tween started, and the value it goes to.
  T startValue() const { return start_; }
  T endValue() const { return end_; }

 private:
  void Startup() override;
  void Render(float loopTime, bool backwards, bool callbacks) override;
  void OnLoopWrapped(int endedLoop) override;
  void ResetForReuse() override;
  T ValueAt(float loopTime) const;
  T Blend(float eased) const;

  Getter getter_;
  Setter setter_;
  std::function<T(const T&)> resolveEnd_;
  Shape shape_ = Shape::Blend;
  T start_{};
  T end_{};
  T punch_{};
  int vibrato_ = 10;
  float elasticity_ = 1;
  float jumpPower_ = 0;
  int jumps_ = 1;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Quaternion>;
extern template class ValueTween<Color>;

}  // namespace engine
