#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"

namespace engine::audiotest {

constexpr int kRate = AudioFormat::kSampleRate;

// A mono clip holding one value throughout.
inline std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = kRate) {
  return AudioClip::FromSamples("constant", std::vector<float>(frames, value), rate);
}

// A mono clip whose frame i holds i / frames: shows exactly which frame was read when.
inline std::shared_ptr<AudioClip> Ramp(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / frames;
  return AudioClip::FromSamples("ramp", std::move(samples), kRate);
}

// One second of a sine, so any whole-hertz tone loops without a seam.
inline std::shared_ptr<AudioClip> Sine(float hertz, float amplitude) {
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) {
    samples[i] =
        amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / kRate));
  }
  return AudioClip::FromSamples("sine", std::move(samples), kRate);
}

// Renders `frames` frames and returns them interleaved.
inline std::vector<float> Render(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
  mixer.Render(out.data(), frames);
  return out;
}

// The left channel of interleaved stereo.
inline std::vector<float> Left(const std::vector<float>& interleaved) {
  std::vector<float> left(interleaved.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = interleaved[2 * i];
  return left;
}

// Root mean square of a signal.
inline double Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace engine::audiotest
