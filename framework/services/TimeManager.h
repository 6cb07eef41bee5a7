#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

// Sets the game's time scale at once or through a tween on unscaled time (so it still runs
// while the scale is 0). Only one time-scale tween runs at a time: a new one, or a direct set,
// first stops the previous one where it stands.
class TimeManager {
 public:
  TimeManager() = delete;

  // Stops the running tween where it is and sets the scale at once.
  static void SetTime(float timeScale);
  // Stops the running tween where it is and tweens the scale from its present value to
  // `timeScale` over `duration` seconds of unscaled time with `ease`.
  static void SetTime(float timeScale, float duration, engine::Ease ease);

  // The last time-scale tween started; empty once it has ended or been stopped.
  static const engine::TweenHandle& timeTween() { return timeTween_; }

 private:
  static inline engine::TweenHandle timeTween_;
};
