#pragma once

#include <cstdint>

namespace Vandrel::Managers {

// How the player steers: None starts a level at once, any other value waits for the first
// hold on the touch widget (and picks the tutorial hint shown).
enum class ControllerType : std::int32_t {
  None = 0,
  Tap = 1,
  HoldDown = 2,
  Swipe = 3,
  Swerve = 4,
  HorizontalSwerve = 5,
};

}  // namespace Vandrel::Managers
