#include "engine/audio/BiquadLowPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kQ = std::numbers::sqrt2 / 2.0;
// Filter memory below this is flushed to zero so a long silence never decays into denormals.
constexpr double kFlushBelow = 1e-20;

double Flushed(double value) {
  return std::abs(value) < kFlushBelow ? 0.0 : value;
}

}  // namespace

BiquadLowPass::BiquadLowPass() {
  SetCutoff(5000.0f, 48000.0f);
}

void BiquadLowPass::SetCutoff(float cutoffHz, float sampleRate) {
  float top = std::min(kMaxCutoff, 0.49f * sampleRate);
  cutoff_ = std::isnan(cutoffHz) ? top : std::clamp(cutoffHz, kMinCutoff, top);
  double w0 = 2.0 * std::numbers::pi * cutoff_ / sampleRate;
  double cosW0 = std::cos(w0);
  double alpha = std::sin(w0) / (2.0 * kQ);
  double a0 = 1.0 + alpha;
  b0_ = (1.0 - cosW0) / 2.0 / a0;
  b1_ = (1.0 - cosW0) / a0;
  b2_ = b0_;
  a1_ = -2.0 * cosW0 / a0;
  a2_ = (1.0 - alpha) / a0;
}

void BiquadLowPass::ProcessStereo(float* samples, int frames) {
  for (int channel = 0; channel < 2; ++channel) {
    double z1 = z1_[channel];
    double z2 = z2_[channel];
    float* sample = samples + channel;
    for (int i = 0; i < frames; ++i, sample += 2) {
      // Transposed direct form II: two memory values per channel, good numerics in double.
      double x = *sample;
      double y = b0_ * x + z1;
      z1 = b1_ * x - a1_ * y + z2;
      z2 = b2_ * x - a2_ * y;
      *sample = static_cast<float>(y);
    }
    z1_[channel] = Flushed(z1);
    z2_[channel] = Flushed(z2);
  }
}

void BiquadLowPass::Reset() {
  z1_[0] = z1_[1] = 0.0;
  z2_[0] = z2_[1] = 0.0;
}

}  // namespace engine
