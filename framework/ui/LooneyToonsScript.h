#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

// The level-reload transition: a UI rectangle over the screen whose width shrinks to 0 to
// close it and grows back to its authored width to open it, on unscaled time. A completed
// close raises LevelFinish or LevelRestart, which start the reload. Only one tween runs at
// a time; a close or an open interrupts the other without finishing it.
class LooneyToonsScript : public engine::Component {
 public:
  // Reads the open width from the rectangle, which is authored open.
  void Awake() override;
  // Closes over `appearTime` real seconds from the present width; when closed, raises
  // LevelFinish (finishGame) or LevelRestart. Ignored while already closed and not yet
  // reopened, so one reload is never asked for twice.
  void CloseTheCircle(float appearTime, bool finishGame);
  // Opens over `disappearTime` real seconds from the present width to the open width.
  void OpenTheCircle(float disappearTime);
  // Whether a completed close has not been followed by an open yet.
  bool closed() const { return closed_; }

  engine::Handle<engine::RectTransform> looneyToonsTransition;
  float _ltTransitionWidth = 0;
  engine::TweenHandle _currentTransitionTween;

 private:
  // Tweens the width from its present value to `target`; returns the tween.
  engine::Tween* TweenWidth(float target, float duration);
  // The close's end: marks the transition closed and raises the reload's event.
  void Closed(bool finishGame);

  bool closed_ = false;
};
