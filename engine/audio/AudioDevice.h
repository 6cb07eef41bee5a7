#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// Plays one mixer: either through an SDL audio device, whose callback renders the mixer, or
// through the null device, which renders nothing but leaves every parameter and voice of the
// mixer working so the game and its tests read them (CI, headless runs, no sound card).
class AudioDevice {
 public:
  // Frames SDL is asked to fetch per callback (about 11 ms at 48000 Hz).
  static constexpr int kBufferFrames = 512;

  // Opens the default SDL output for `mixer`, falling back to the null device when SDL has no
  // usable output or its driver is "dummy". Logs which device is in use. Returns nullptr, with
  // a log line, only when `mixer` is missing or already played by another device.
  static std::unique_ptr<AudioDevice> Open(std::shared_ptr<AudioMixer> mixer);
  // Opens the null device for `mixer` (tests, or when the player asked for no sound).
  static std::unique_ptr<AudioDevice> OpenNull(std::shared_ptr<AudioMixer> mixer);

  // Stops the callback and closes the SDL device; the mixer is free for another device.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True for the null device.
  bool IsNull() const { return device_ == 0; }
  // "null", or the SDL driver's name (e.g. "pulseaudio").
  const std::string& Name() const { return name_; }
  // The mixer this device plays.
  AudioMixer& Mixer() const { return *mixer_; }

 private:
  AudioDevice(std::shared_ptr<AudioMixer> mixer, uint32_t device, std::string name);
  static std::unique_ptr<AudioDevice> OpenNull(std::shared_ptr<AudioMixer> mixer,
                                               const std::string& reason);
  static bool CanAttach(const std::shared_ptr<AudioMixer>& mixer);

  std::shared_ptr<AudioMixer> mixer_;
  uint32_t device_;  // SDL device id; 0 for the null device
  std::string name_;
};

}  // namespace engine
