#pragma once

namespace engine {

// A second-order low-pass filter for interleaved stereo (the audio EQ cookbook's LPF, with
// Q = 1/sqrt(2) for a flat pass band). Runs in the audio callback: no allocation, no locks.
class BiquadLowPass {
 public:
  // Lowest and highest cut-off accepted (Hz); the top is further kept below half the rate.
  static constexpr float kMinCutoff = 10.0f;
  static constexpr float kMaxCutoff = 22000.0f;

  // Starts with a 5000 Hz cut-off at 48000 Hz.
  BiquadLowPass();

  // Recomputes the coefficients for a cut-off (Hz) at a sample rate; keeps the filter's memory
  // so a moving cut-off does not click.
  void SetCutoff(float cutoffHz, float sampleRate);
  // The cut-off in use, after clamping.
  float cutoff() const { return cutoff_; }
  // Filters `frames` interleaved stereo frames in place.
  void ProcessStereo(float* samples, int frames);
  // Forgets the filter's memory (as if silence had been playing forever).
  void Reset();

 private:
  float cutoff_ = 0.0f;
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_[2] = {0.0, 0.0};
  double z2_[2] = {0.0, 0.0};
};

}  // namespace engine
