#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Making and controlling tweens in the current world (a world must be running). Every call
// returns the new tween for the fluent options (SetEase, SetDelay, OnComplete, ...); keep a
// TweenHandle to it, not the pointer, beyond the statement that made it.
//
// Defaults: ease OutQuad (sequences Linear), game time, one loop. Shortcuts on a Transform
// target it, so they die silently with its object; any other value can be tweened with a
// target through ToTarget and Fade. The UI shortcuts live with the UI (engine/ui/UITweens.h).
class Tweens {
 public:
  // A value from what the getter reads to endValue over `duration` seconds.
  static Tween* To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float duration);
  static Tween* To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                   Vector2 endValue, float duration);
  static Tween* To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   Vector3 endValue, float duration);
  static Tween* To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Quaternion endValue, float duration);
  static Tween* To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                   float duration);
  // The same, targeting the object the value belongs to (killed silently when it goes).
  template <class T>
  static Tween* ToTarget(Object* target, std::function<std::type_identity_t<T>()> getter,
                         std::function<void(std::type_identity_t<T>)> setter, T endValue,
                         float duration) {
    return To(std::move(getter), std::move(setter), endValue, duration)->SetTarget(target);
  }
  // Fades only the alpha of a colour (an image's colour, a text's colour) to endAlpha.
  static Tween* Fade(Object* target, std::function<Color()> getter,
                     std::function<void(Color)> setter, float endAlpha, float duration);

  // Moves to a world position / a position relative to the parent.
  static Tween* Move(Transform* transform, Vector3 endValue, float duration);
  static Tween* MoveLocal(Transform* transform, Vector3 endValue, float duration);
  // Moves to a world position at `speed` units a second (the time follows from the distance).
  static Tween* MoveAtSpeed(Transform* transform, Vector3 endValue, float speed);
  // Turns the shortest way to world / local Euler angles in degrees.
  static Tween* Rotate(Transform* transform, Vector3 eulerAngles, float duration);
  static Tween* RotateLocal(Transform* transform, Vector3 eulerAngles, float duration);
  // Scales the local scale to endValue (or to the same value on every axis).
  static Tween* Scale(Transform* transform, Vector3 endValue, float duration);
  static Tween* Scale(Transform* transform, float endValue, float duration);
  // Turns to face a world point (seen from where the object is when the tween starts).
  static Tween* LookAt(Transform* transform, Vector3 worldPoint, float duration,
                       Vector3 up = Vector3::up());
  // Punches the local scale / local position by `punch` and springs back to exactly where it
  // was: `vibrato` swings, each swing back past the rest `elasticity` (0..1) as far.
  static Tween* PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                           float elasticity = 1);
  static Tween* PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                              float elasticity = 1);
  // Jumps to a world position in `numJumps` hops reaching `power` above the straight path;
  // lands exactly on endValue.
  static Tween* Jump(Transform* transform, Vector3 endValue, float power, int numJumps,
                     float duration);

  // A new empty sequence to fill with Append, Join, Insert, ...
  static Sequence* NewSequence();
  // Calls back after `seconds`, on unscaled time unless told otherwise; bind it to an owner
  // with SetLink so it never calls back into a destroyed object.
  static Tween* DelayedCall(float seconds, std::function<void()> callback, bool unscaled = true);

  // Kills every top-level tween with this id or target (completing them when asked);
  // returns how many were killed.
  static int Kill(int id, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  // Kills every tween of the world.
  static int KillAll(bool complete = false);
  // Whether some playing tween has this target.
  static bool IsTweening(const Object* target);
  // Top-level tweens alive in the current world.
  static int ActiveCount();
};

}  // namespace engine
