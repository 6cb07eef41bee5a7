#pragma once

#include <cstdint>

namespace engine {

// The clocks of the running world, read from anywhere in the game. Game time advances by
// the unscaled frame delta times the time scale, so a time scale of 0 stops it; unscaled
// time always advances. All read 0 when no world is running.
class Time {
 public:
  // Clocks add up single-precision frame deltas and due times are often given in single
  // precision: a due time within 10 microseconds counts as reached, so a 0.3 s wait, a 1 s
  // tween or a timer tick ends on the frame that reaches it. Every wait, tween, timer and
  // delay in the game compares its due time with this tolerance.
  static constexpr double kDueTolerance = 1e-5;

  // Game-time seconds since the world started (at the current fixed step inside one).
  static float time();
  // Seconds this frame added to game time (the fixed step inside fixed updates).
  static float deltaTime();
  // Unscaled seconds since the world started.
  static float unscaledTime();
  // Seconds of real frame time this frame took, whatever the time scale.
  static float unscaledDeltaTime();
  // Game time of the current or last fixed step.
  static float fixedTime();
  // Length of one fixed step in game seconds.
  static float fixedDeltaTime();
  // Multiplier from unscaled to game time; 0 pauses the game.
  static float timeScale();
  // Sets the time scale (negative values are taken as 0).
  static void SetTimeScale(float scale);
  // Frames started since the world began; the first frame is 1.
  static std::int64_t frameCount();
  // Double-precision clock readings for timers that must not drift over a long run.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
};

}  // namespace engine
