#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class AudioMixer;

// Plays a mixer: either through an SDL audio device, whose callback renders the mixer, or
// through the null device, which renders nothing but leaves every parameter and voice of the
// mixer working so the game and its tests read them (headless runs, no sound card). The
// mixer a device plays can be swapped for another without opening anything again.
//
// Opening SDL's output (its audio start-up and the output's, about 100 ms on a desktop) can
// run on a thread of its own: until Poll sees it done, and for good when it fails, the device
// is the null device.
class AudioDevice {
 public:
  // Frames SDL is asked to fetch per callback (about 11 ms at 48000 Hz).
  static constexpr int kBufferFrames = 512;

  // Opens the default SDL output for `mixer` now, falling back to the null device when SDL has
  // no usable output. Logs which device is in use. Returns nullptr, with a log line, only when
  // `mixer` is missing or already played by another device.
  static std::unique_ptr<AudioDevice> Open(std::shared_ptr<AudioMixer> mixer);
  // Opens the null device for `mixer` (tests, headless runs).
  static std::unique_ptr<AudioDevice> OpenNull(std::shared_ptr<AudioMixer> mixer);
  // Starts opening the default SDL output on a thread of its own; the device is the null
  // device until Poll finishes the opening. `mixer` may be null: the device then plays
  // silence until it is given one. Logs when the opening is finished, not before.
  static std::unique_ptr<AudioDevice> OpenInBackground(std::shared_ptr<AudioMixer> mixer);

  // Stops the callback and closes the SDL device; an opening under way is left to close what
  // it opens. The mixer is free for another device.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Finishes an opening under way once its thread is done: logs the device in use and starts
  // the callback. True when the opening finished in this call.
  bool Poll();
  // True while an opening runs on its thread.
  bool IsOpening() const { return opener_.joinable(); }
  // True for the null device (and while opening).
  bool IsNull() const { return device_ == 0; }
  // "null", or the SDL driver's name (e.g. "pulseaudio").
  const std::string& Name() const { return name_; }
  // The mixer this device plays; check HasMixer first on a device opened without one.
  AudioMixer& Mixer() const { return *mixer_; }
  bool HasMixer() const { return mixer_ != nullptr; }
  // Plays `mixer` from now on instead of the current one, whose voices go on where they are.
  // False, with a log line, when it is missing or played by another device.
  bool SetMixer(std::shared_ptr<AudioMixer> mixer);
  // The loudest sample the SDL callback has handed out since the last call (0 on the null
  // device): a level meter, and proof that sound reaches the output.
  float TakePeak();

 private:
  // What opening SDL's output found.
  struct Found {
    std::uint32_t device = 0;
    std::string driver;
    int samples = 0;
    std::string failure;  // why there is no device
  };
  // Shared with the opening thread, which closes what it opened itself when the device has
  // gone in the meantime (a run that ends at once does not wait for a slow sound server).
  struct Opening {
    std::mutex mutex;
    bool done = false;       // `found` is filled in
    bool abandoned = false;  // the device has gone
    Found found;
  };

  AudioDevice() = default;
  static bool CanAttach(const std::shared_ptr<AudioMixer>& mixer);
  static void RenderCallback(void* device, std::uint8_t* stream, int length);
  static Found OpenSdlOutput(void* userdata);
  void Finish();
  void Attach(const std::shared_ptr<AudioMixer>& mixer);
  void Detach();

  std::shared_ptr<AudioMixer> mixer_;
  AudioMixer* playing_ = nullptr;  // what the callback renders; swapped under the device lock
  std::uint32_t device_ = 0;       // SDL device id; 0 for the null device
  std::string name_ = "null";
  std::thread opener_;
  std::shared_ptr<Opening> opening_ = std::make_shared<Opening>();
  std::atomic<float> peak_{0.0f};
};

}  // namespace engine
