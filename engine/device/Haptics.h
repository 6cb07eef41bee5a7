#pragma once

#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/device/HapticImpact.h"

namespace engine {

class World;

// Delivers haptic impact pulses. On a desktop a pulse is a log line (and a rumble of the first
// game controller when one is open); every pulse is recorded for tests. Whether a pulse should
// play at all is the caller's decision.
class Haptics : public WorldService {
 public:
  explicit Haptics(World& world) {}

  // The current world's haptics, made on first use; nullptr without a world.
  static Haptics* Current();
  // One pulse of each strength on the current world.
  static void Light() { Impact(HapticImpact::Light); }
  static void Medium() { Impact(HapticImpact::Medium); }
  static void Heavy() { Impact(HapticImpact::Heavy); }
  static void Impact(HapticImpact strength);
  // "Light", "Medium" or "Heavy".
  static std::string_view Name(HapticImpact strength);

  // The pulses delivered so far, in order.
  const std::vector<HapticImpact>& pulses() const { return pulses_; }
  // Forgets the recorded pulses.
  void Clear() { pulses_.clear(); }

 private:
  void Deliver(HapticImpact strength);

  std::vector<HapticImpact> pulses_;
};

}  // namespace engine
