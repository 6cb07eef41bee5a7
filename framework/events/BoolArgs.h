#pragma once

#include "engine/core/EventArgs.h"

namespace Vandrel::Managers::Events {

// Payload of LoadSceneStart (true: go on to the next level) and VibrationChange.
class BoolArgs : public engine::EventArgs {
 public:
  explicit BoolArgs(bool v) : value(v) {}
  bool value;
};

}  // namespace Vandrel::Managers::Events
