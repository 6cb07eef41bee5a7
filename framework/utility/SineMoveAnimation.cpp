/*
 * Folds game time into a triangle wave, shapes it with the curve and writes the matching point
 * between both ends every frame.
 */
#include "framework/utility/SineMoveAnimation.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"

void SineMoveAnimation::OnEnable() {
  engine::Handle<SineMoveAnimation> self(this);
  updater = engine::Observable::EveryUpdate().TakeUntilDisable(this).Subscribe([self] {
    if (self) self->Step();
  });
}

void SineMoveAnimation::Step() {
  const float t = engine::Time::time() * speed;
  // Wraps t into 0..2: t = 2.5 gives r = 0.5 and p = 0.5, while t = 1 is the peak.
  const float r = engine::Mathf::Clamp(t - 2 * std::floor(t / 2), 0.0f, 2.0f);
  const float p = 1 - std::fabs(r - 1);
  const float w = engine::Mathf::Clamp01(ease.Evaluate(p));
  transform()->SetLocalPosition(startPos + (endPos - startPos) * w);
}
