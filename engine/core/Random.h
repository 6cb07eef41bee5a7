#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The game's one shared random source (a Mersenne Twister). Seed it with
// InitState for repeatable runs; until then it starts from a fixed seed. The
// mapping from raw draws to ranges is our own, so a seed gives the same
// sequence on every standard library.
class Random {
 public:
  // Restarts the sequence from seed.
  static void InitState(uint32_t seed);

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  template <std::integral A, std::integral B>
  static int Range(A minInclusive, B maxExclusive) {
    return RangeInt(static_cast<int>(minInclusive), static_cast<int>(maxExclusive));
  }
  // A real in [min, max], both ends included (the order of min and max does not matter).
  static float Range(float min, float max);
  // A real in [0, 1], both ends included.
  static float value();
  // A point inside or on the unit sphere, uniformly spread.
  static Vector3 insideUnitSphere();
  // A point inside or on the unit circle, uniformly spread.
  static Vector2 insideUnitCircle();
  // A direction of length 1, uniformly spread over the sphere.
  static Vector3 onUnitSphere();
  // A rotation uniformly spread over all rotations.
  static Quaternion rotation();

 private:
  // The integer range behind Range(int, int).
  static int RangeInt(int minInclusive, int maxExclusive);
};

}  // namespace engine
