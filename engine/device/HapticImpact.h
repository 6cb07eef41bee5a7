#pragma once

namespace engine {

// The strength of a haptic pulse.
enum class HapticImpact {
  Light = 0,
  Medium = 1,
  Heavy = 2,
};

}  // namespace engine
