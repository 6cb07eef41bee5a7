#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"

namespace Vandrel::Utility {

// One-shot delayed calls on game time, identified by an id that can be cancelled. A delay
// is checked once a frame (the first check inside Delay itself), survives level loads,
// and does not progress while the time scale is 0.
class Delayer {
 public:
  // Runs `action` once game time has advanced `duration` seconds (inside this call for
  // zero or less); returns the delay's id, drawn at random and never one that is pending
  // or cancelled, so a cancel can only ever reach its own delay.
  static int Delay(float duration, std::function<void()> action);
  // Marks an id cancelled: a pending delay with that id comes due without running.
  static void CancelDelay(int delayId);
  // The ids cancelled and not yet consumed by a delay coming due.
  static const std::vector<int>& CancelledDelays() { return cancelledDelays(); }

 private:
  static void DelayAsync(float duration, std::function<void()> action, int delayId);
  static engine::Routine StartDelay(float duration, std::function<void()> action, int delayId);
  static std::vector<int>& cancelledDelays();
  static std::vector<int>& pendingDelays();
  static bool Contains(const std::vector<int>& ids, int delayId);
};

}  // namespace Vandrel::Utility
