/*
 * Keeps one handle to the running time-scale tween and kills it before a new scale is set or
 * tweened, so a leftover tween cannot overwrite the newer request on its next step.
 */
#include "framework/services/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void TimeManager::SetTime(float timeScale) {
  timeTween_.Kill();
  engine::Time::SetTimeScale(timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, engine::Ease ease) {
  timeTween_.Kill();
  timeTween_ = engine::Tweens::To([] { return engine::Time::timeScale(); },
                                  [](float scale) { engine::Time::SetTimeScale(scale); }, timeScale,
                                  duration)
                   ->SetEase(ease)
                   ->SetUpdate(true);
}
