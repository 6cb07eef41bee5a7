#pragma once

#include "engine/device/HapticImpact.h"

namespace Vandrel::Managers {

// The game's one way to a haptic pulse: a pulse is delivered only while the player's
// vibration switch is on. Before the settings exist (no hub, or no settings manager on it)
// the switch counts as on, as it does on a first run.
class Haptic {
 public:
  Haptic() = delete;

  // A light, medium or heavy pulse, when vibration is on.
  static void Light() { Impact(engine::HapticImpact::Light); }
  static void Medium() { Impact(engine::HapticImpact::Medium); }
  static void Heavy() { Impact(engine::HapticImpact::Heavy); }
  // A pulse of the given strength, when vibration is on.
  static void Impact(engine::HapticImpact strength);
  // Whether pulses are delivered now.
  static bool Allowed();
};

}  // namespace Vandrel::Managers
