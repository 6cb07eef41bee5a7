#pragma once

namespace engine {

// The one sample format the mixer works in: 32-bit float, interleaved stereo, 48000 frames per
// second. Clips keep their own rate and the mixer resamples them; the device asks SDL for it.
struct AudioFormat {
  // Frames per second the mixer renders and the device plays.
  static constexpr int kSampleRate = 48000;
  // Output channels (left, right), interleaved.
  static constexpr int kChannels = 2;
};

}  // namespace engine
