#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/input/InputControl.h"

namespace Vandrel::Managers {

// Holds the touch widget in use and starts it at start-up.
class InputManager : public engine::Component {
 public:
  // Initialises the widget, then switches its input on; logs when none is set.
  void Initialize();

  engine::Handle<InputControl> controlSystem;
};

}  // namespace Vandrel::Managers
