#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

// A button that punches its own scale on unscaled time when clicked; a punch still running
// is first completed, so the scale is back at rest before the next one starts.
class KTButton : public engine::Component {
 public:
  // Bound to the button's click: Punch.
  void OnClick() { Punch(); }
  // Punches the scale by `punch` on every axis over `duration` with `vibrato` swings.
  void Punch();

  float punch = 0.1f;
  float duration = 0.3f;
  int vibrato = 6;

 private:
  engine::TweenHandle punchTween;
};
