#pragma once

#include "engine/core/Asset.h"

// Tuning of the joystick-steered walking character.
class PlayerScriptable : public engine::Asset {
 public:
  float Speed = 0;              // walking speed; Speed / 5 units a second at full deflection
  float turnSmoothTime = 0.2f;  // smoothing time of the turn, seconds
};
