#pragma once

#include <cstdint>

#include "engine/core/EventArgs.h"

namespace Vandrel::Managers::Events {

// Payload of LevelStart (the level counter), ZoomToShip (a virtual-camera index),
// BuyPort and UnlockPort (a port index) and BuyShip (a fleet index).
class IntArgs : public engine::EventArgs {
 public:
  explicit IntArgs(int v) : value(v) {}
  std::int32_t value;
};

}  // namespace Vandrel::Managers::Events
