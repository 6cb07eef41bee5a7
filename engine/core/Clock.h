#pragma once

#include <chrono>

namespace engine {

// Where each frame's unscaled delta comes from.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous frame; called once at the start of every frame.
  virtual double NextDelta() = 0;
};

// The same delta every frame: tests and deterministic headless runs.
class FixedClock : public FrameClock {
 public:
  explicit FixedClock(double delta = 1.0 / 60.0) : delta_(delta) {}
  double NextDelta() override { return delta_; }

 private:
  double delta_;
};

// Real elapsed time between frames, waiting as needed to hold a target frame rate.
class RealClock : public FrameClock {
 public:
  // A target of 0 or less runs as fast as it can.
  explicit RealClock(int targetFrameRate = 60);
  double NextDelta() override;
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  using Clock = std::chrono::steady_clock;
  int targetFrameRate_;
  Clock::time_point last_;
  bool started_ = false;
};

}  // namespace engine
