/*
 * Measures steady-clock time between successive calls, sleeping out the rest of the frame when a
 * target rate is set.
 */
#include "engine/core/Clock.h"

#include <thread>

namespace engine {

RealClock::RealClock(int targetFrameRate) : targetFrameRate_(targetFrameRate) {}

double RealClock::NextDelta() {
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return 0.0;
  }
  if (targetFrameRate_ > 0) {
    auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate_));
    if (now - last_ < frame) {
      std::this_thread::sleep_until(last_ + frame);
      // Read again because a sleep may overrun, so the delta covers the time really waited.
      now = Clock::now();
    }
  }
  double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return delta;
}

}  // namespace engine
