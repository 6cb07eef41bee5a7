/*
 * Derives the rotation from the clock each frame rather than adding to it, so no error builds up.
 */
#include "framework/utility/RotateAnimation.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"

void RotateAnimation::OnEnable() {
  // The callback holds a handle and tests it before use, instead of relying on a raw pointer.
  engine::Handle<RotateAnimation> self(this);
  updater = engine::Observable::EveryUpdate().TakeUntilDisable(this).Subscribe([self] {
    if (self) self->Step();
  });
}

void RotateAnimation::Step() {
  const float t = (engine::Time::time() + offset) * speed;
  // The fraction is the loop progress: at time 3, offset 0 and speed 0.5, t is 1.5 and p is 0.5.
  const float p = engine::Mathf::Clamp01(t - std::floor(t));
  const float w = engine::Mathf::Clamp01(ease.Evaluate(p));
  transform()->SetLocalEulerAngles(from + (to - from) * w);
}
