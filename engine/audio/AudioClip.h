#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit PCM at its own rate, mono or interleaved stereo; the mixer
// resamples it as it plays. A clip never changes once made, so any number of voices can play
// it at once through a shared pointer.
class AudioClip {
 public:
  // Full scale of a stored sample: a sample s stands for s / kFullScale.
  static constexpr float kFullScale = 32768.0f;

  // Loads a WAV file as 16-bit samples at the file's rate; mono stays mono and anything wider
  // becomes stereo. On failure logs a line naming the file and returns nullptr.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

  // Makes a mono clip from samples in -1..1 at `rate` frames per second (generated tones,
  // tests), stored as 16-bit. Logs and returns nullptr when the rate is not positive.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> mono,
                                                int rate);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The clip's name: the WAV file's name without folder and extension, or the given name.
  const std::string& name() const { return name_; }
  // Length in seconds.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
  // Length in frames (one sample per channel).
  int samples() const { return samples_; }
  // 1 (mono, played in the centre) or 2 (interleaved left, right).
  int channels() const { return channels_; }
  // Frames per second of the stored samples.
  int frequency() const { return frequency_; }
  // The samples, samples() * channels() of them, interleaved.
  const std::int16_t* data() const { return data_.data(); }
  // One sample in -1..1.
  float Sample(int frame, int channel = 0) const {
    return static_cast<float>(data_[static_cast<size_t>(frame) * channels_ + channel]) / kFullScale;
  }

 private:
  AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency);

  std::string name_;
  std::vector<std::int16_t> data_;
  int channels_;
  int frequency_;
  int samples_;
};

}  // namespace engine
