/*
 * Builds ready-made tweens on top of the current world's TweenManager and passes kill and count
 * requests to it as tests on each tween. A value tween goes through MakeTo, which pairs a getter
 * and a setter with an end value; the transform shortcuts then adjust it and finish in
 * OnTransform, which sets the target. Start values are not read here but when the tween starts, so
 * shortcuts whose end depends on the start pass a placeholder and a function that works it out
 * later.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager& Manager() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) Debug::Log("Tweens: no world is running");
  return *manager;
}

template <class T>
ValueTween<T>* MakeTo(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                      float duration) {
  ValueTween<T>* tween = Manager().template MakeValueTween<T>();
  // The manager may hand back a reused tween, so Setup has to supply the accessors, end value and
  // duration before anyone else sees it.
  tween->Setup(std::move(getter), std::move(setter), endValue, duration);
  return tween;
}

// Targets the transform; a missing one gives a tween that is dropped at its first update.
template <class T>
ValueTween<T>* OnTransform(ValueTween<T>* tween, Transform* transform, const char* what) {
  if (!transform) Debug::Log(std::string("Tweens.") + what + ": no transform given");
  // The target is the Transform itself, so Tweens::Kill and IsTweening find this tween by the
  // transform pointer, not by its GameObject.
  tween->SetTarget(transform);
  return tween;
}

// Tween of a transform's world position.
ValueTween<Vector3>* WorldPosition(Transform* transform, Vector3 endValue, float duration) {
  // The closures outlive this call, so they hold a handle and test it each time instead of keeping
  // a raw pointer. The other transform helpers do the same.
  Handle<Transform> h(transform);
  return MakeTo<Vector3>([h] { return h ? h->position() : Vector3(); },
                         [h](Vector3 v) {
                           if (h) h->SetPosition(v);
                         },
                         endValue, duration);
}

// Tween of a transform's local position.
ValueTween<Vector3>* LocalPosition(Transform* transform, Vector3 endValue, float duration) {
  Handle<Transform> h(transform);
  return MakeTo<Vector3>([h] { return h ? h->localPosition() : Vector3(); },
                         [h](Vector3 v) {
                           if (h) h->SetLocalPosition(v);
                         },
                         endValue, duration);
}

// Tween of a transform's local scale.
ValueTween<Vector3>* LocalScale(Transform* transform, Vector3 endValue, float duration) {
  Handle<Transform> h(transform);
  // The fallback for a lost transform is the neutral scale of one, where positions fall back to
  // zero.
  return MakeTo<Vector3>([h] { return h ? h->localScale() : Vector3::one(); },
                         [h](Vector3 v) {
                           if (h) h->SetLocalScale(v);
                         },
                         endValue, duration);
}

// Tween of a transform's world rotation.
ValueTween<Quaternion>* WorldRotation(Transform* transform, Quaternion endValue, float duration) {
  Handle<Transform> h(transform);
  return MakeTo<Quaternion>([h] { return h ? h->rotation() : Quaternion::identity(); },
                            [h](Quaternion q) {
                              if (h) h->SetRotation(q);
                            },
                            endValue, duration);
}

}  // namespace

// Each overload fixes the value type, which lets callers pass plain lambdas: they convert to a
// known std::function type, while MakeTo alone could not deduce T from them.
Tween* Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration) {
  return MakeTo<float>(std::move(getter), std::move(setter), endValue, duration);
}

Tween* Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                  Vector2 endValue, float duration) {
  return MakeTo<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}

Tween* Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  Vector3 endValue, float duration) {
  return MakeTo<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}

Tween* Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  Quaternion endValue, float duration) {
  return MakeTo<Quaternion>(std::move(getter), std::move(setter), endValue, duration);
}

Tween* Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                  float duration) {
  return MakeTo<Color>(std::move(getter), std::move(setter), endValue, duration);
}

Tween* Tweens::Fade(Object* target, std::function<Color()> getter,
                    std::function<void(Color)> setter, float endAlpha, float duration) {
  // Color() is only a placeholder; the real end is the start colour with its alpha replaced.
  // Starting at (0.2, 0.4, 0.6, 1) with endAlpha 0 gives the end (0.2, 0.4, 0.6, 0). The setter
  // still receives a whole Color, not just the alpha.
  ValueTween<Color>* tween = MakeTo<Color>(std::move(getter), std::move(setter), Color(), duration);
  tween->SetEndFromStart([endAlpha](const Color& start) {
    Color end = start;
    end.a = endAlpha;
    return end;
  });
  tween->SetTarget(target);
  return tween;
}

Tween* Tweens::Move(Transform* transform, Vector3 endValue, float duration) {
  return OnTransform(WorldPosition(transform, endValue, duration), transform, "Move");
}

Tween* Tweens::MoveLocal(Transform* transform, Vector3 endValue, float duration) {
  return OnTransform(LocalPosition(transform, endValue, duration), transform, "MoveLocal");
}

Tween* Tweens::MoveAtSpeed(Transform* transform, Vector3 endValue, float speed) {
  // The speed travels in the duration argument until SetSpeedBased marks it as such. At speed 4, a
  // distance of 12 units takes 3 seconds.
  ValueTween<Vector3>* tween = WorldPosition(transform, endValue, speed);
  tween->SetSpeedBased(true);
  return OnTransform(tween, transform, "MoveAtSpeed");
}

Tween* Tweens::Rotate(Transform* transform, Vector3 eulerAngles, float duration) {
  // The angles become a single orientation before the tween starts, so extra full turns are lost:
  // 450 degrees about one axis ends like 90.
  return OnTransform(WorldRotation(transform, Quaternion::Euler(eulerAngles), duration), transform,
                     "Rotate");
}

Tween* Tweens::RotateLocal(Transform* transform, Vector3 eulerAngles, float duration) {
  Handle<Transform> h(transform);
  ValueTween<Quaternion>* tween =
      MakeTo<Quaternion>([h] { return h ? h->localRotation() : Quaternion::identity(); },
                         [h](Quaternion q) {
                           if (h) h->SetLocalRotation(q);
                         },
                         Quaternion::Euler(eulerAngles), duration);
  return OnTransform(tween, transform, "RotateLocal");
}

Tween* Tweens::Scale(Transform* transform, Vector3 endValue, float duration) {
  return OnTransform(LocalScale(transform, endValue, duration), transform, "Scale");
}

Tween* Tweens::Scale(Transform* transform, float endValue, float duration) {
  return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween* Tweens::LookAt(Transform* transform, Vector3 worldPoint, float duration, Vector3 up) {
  // The identity rotation is a placeholder, replaced by the function below.
  ValueTween<Quaternion>* tween = WorldRotation(transform, Quaternion::identity(), duration);
  Handle<Transform> h(transform);
  // The point is captured by value, so the tween does not follow something that moves after this
  // call. The direction is taken from the transform's position at the start, not at this call.
  tween->SetEndFromStart([h, worldPoint, up](const Quaternion& start) {
    // With the transform gone, ending at the start rotation means no turn at all.
    if (!h) return start;
    return Quaternion::LookRotationOr(worldPoint - h->position(), up, start);
  });
  return OnTransform(tween, transform, "LookAt");
}

Tween* Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                          float elasticity) {
  // The zero end value is a placeholder: a punch returns to its starting scale, and SetPunch
  // describes the motion.
  ValueTween<Vector3>* tween = LocalScale(transform, Vector3(), duration);
  tween->SetPunch(punch, vibrato, elasticity);
  // Replaces the default OutQuad, which would crowd the swings towards the beginning. It is set
  // before the tween is returned, so a caller's own SetEase comes later.
  tween->SetEase(Ease::Linear);
  return OnTransform(tween, transform, "PunchScale");
}

Tween* Tweens::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                             float elasticity) {
  // As in PunchScale, the end value is a placeholder; the swing is in the parent's space.
  ValueTween<Vector3>* tween = LocalPosition(transform, Vector3(), duration);
  tween->SetPunch(punch, vibrato, elasticity);
  tween->SetEase(Ease::Linear);
  return OnTransform(tween, transform, "PunchPosition");
}

Tween* Tweens::Jump(Transform* transform, Vector3 endValue, float power, int numJumps,
                    float duration) {
  ValueTween<Vector3>* tween = WorldPosition(transform, endValue, duration);
  // Unlike the punches, endValue is the real landing point here and the default ease stays in
  // place.
  tween->SetJump(power, numJumps);
  return OnTransform(tween, transform, "Jump");
}

Sequence* Tweens::NewSequence() {
  return Manager().MakeSequence();
}

Tween* Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  // A sequence holding nothing but an interval acts as a timer: its end is the moment to call
  // back. Killing it plainly discards the callback, while killing it with complete runs the
  // callback early.
  Sequence* call = Manager().MakeSequence();
  call->AppendInterval(seconds);
  call->OnComplete(std::move(callback));
  call->SetUpdate(unscaled);
  return call;
}

int Tweens::Kill(int id, bool complete) {
  return Manager().KillWhere([id](const Tween& tween) { return tween.HasId(id); }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
  // The lambda keeps only a view of the id, which is enough because the test is used just for the
  // length of this call.
  return Manager().KillWhere([id](const Tween& tween) { return tween.HasId(id); }, complete);
}

int Tweens::Kill(const Object* target, bool complete) {
  // target() is null for tweens that have no target or have lost it, so a null argument would
  // otherwise match all of those.
  if (!target) return 0;
  return Manager().KillWhere([target](const Tween& tween) { return tween.target() == target; },
                             complete);
}

int Tweens::KillAll(bool complete) {
  // Tweens started by callbacks during the kill are left running, so ActiveCount may be above zero
  // afterwards.
  return Manager().KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
  if (!target) return false;
  // A tween still waiting out its delay counts as playing; a paused one does not, nor does one
  // placed inside a sequence.
  return Manager().CountWhere([target](const Tween& tween) {
    return tween.target() == target && tween.IsPlaying();
  }) > 0;
}

int Tweens::ActiveCount() {
  return Manager().activeCount();
}

}  // namespace engine
