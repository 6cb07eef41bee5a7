#pragma once

#include "engine/core/Component.h"

// Base of the touch widgets the input manager drives; both operations do nothing here.
class InputControl : public engine::Component {
 public:
  // Sets the widget up at start-up.
  virtual void Initialize() {}
  // Turns the widget's handling of touches on or off.
  virtual void SetInput(bool enabled) {}
};
