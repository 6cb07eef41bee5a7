#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// SDL's audio start-up and shut-down are not safe from two threads at once: an opening on its
// own thread and a device closing or opening on the game's take turns.
std::mutex& SdlAudioTurns() {
  static std::mutex turns;
  return turns;
}

}  // namespace

// SDL's audio callback, on SDL's audio thread, with the device lock held.
void AudioDevice::RenderCallback(void* userdata, std::uint8_t* stream, int length) {
  auto& device = *static_cast<AudioDevice*>(userdata);
  const int frames = length / static_cast<int>(sizeof(float) * AudioFormat::kChannels);
  float* out = reinterpret_cast<float*>(stream);
  const int count = frames * AudioFormat::kChannels;
  if (!device.playing_) {
    std::fill_n(out, count, 0.0f);
    return;
  }
  device.playing_->Render(out, frames);
  float peak = device.peak_.load(std::memory_order_relaxed);
  for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(out[i]));
  device.peak_.store(peak, std::memory_order_relaxed);
}

AudioDevice::~AudioDevice() {
  if (opener_.joinable()) {
    std::unique_lock<std::mutex> lock(opening_->mutex);
    if (opening_->done) {
      lock.unlock();
      opener_.join();
      device_ = opening_->found.device;  // opened, never taken over
    } else {
      opening_->abandoned = true;
      lock.unlock();
      opener_.detach();
    }
  }
  if (device_ != 0) {
    std::lock_guard<std::mutex> turn(SdlAudioTurns());
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  Detach();
}

bool AudioDevice::CanAttach(const std::shared_ptr<AudioMixer>& mixer) {
  if (!mixer) {
    Debug::Log("AudioDevice: no mixer to play");
    return false;
  }
  if (mixer->attached_) {
    Debug::Log("AudioDevice: the mixer is already played by another device");
    return false;
  }
  return true;
}

// The mixer's voice commands take the SDL device's lock from now on; the callback is paused
// or not yet started whenever this changes, or holds the lock itself.
void AudioDevice::Attach(const std::shared_ptr<AudioMixer>& mixer) {
  mixer_ = mixer;
  if (!mixer_) return;
  mixer_->attached_ = true;
  mixer_->lockedDevice_ = device_;
}

void AudioDevice::Detach() {
  if (!mixer_) return;
  mixer_->lockedDevice_ = 0;
  mixer_->attached_ = false;
  mixer_.reset();
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::shared_ptr<AudioMixer> mixer) {
  if (!CanAttach(mixer)) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->Attach(mixer);
  {
    std::lock_guard<std::mutex> turn(SdlAudioTurns());
    device->opening_->found = OpenSdlOutput(device.get());
  }
  device->opening_->done = true;
  device->Finish();
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNull(std::shared_ptr<AudioMixer> mixer) {
  if (!CanAttach(mixer)) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->Attach(mixer);
  Debug::Log("Audio: using the null device, no sound is output (requested)");
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenInBackground(std::shared_ptr<AudioMixer> mixer) {
  if (mixer && !CanAttach(mixer)) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->Attach(mixer);
  device->opener_ = std::thread([opening = device->opening_, userdata = device.get()] {
    {
      std::lock_guard<std::mutex> turn(SdlAudioTurns());
      Found found = OpenSdlOutput(userdata);
      std::lock_guard<std::mutex> lock(opening->mutex);
      if (!opening->abandoned) {
        opening->found = std::move(found);
        opening->done = true;
      } else if (found.device != 0) {
        SDL_CloseAudioDevice(found.device);  // never started: the callback has not run
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
  });
  return device;
}

// Opens SDL's default output, paused, for the callback of the device at `userdata`. Touches
// nothing but SDL, so it may run on its own thread; logs nothing.
AudioDevice::Found AudioDevice::OpenSdlOutput(void* userdata) {
  Found found;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    found.failure = std::string("SDL audio is unavailable: ") + SDL_GetError();
    return found;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  found.driver = driver ? driver : "";
  SDL_AudioSpec wanted{};
  wanted.freq = AudioFormat::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioFormat::kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = RenderCallback;
  wanted.userdata = userdata;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, the mixer keeps one format.
  found.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (found.device == 0) {
    found.failure = std::string("SDL cannot open an output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return found;
  }
  found.samples = obtained.samples;
  return found;
}

bool AudioDevice::Poll() {
  if (!opener_.joinable()) return false;
  {
    std::lock_guard<std::mutex> lock(opening_->mutex);
    if (!opening_->done) return false;
  }
  opener_.join();
  Finish();
  return true;
}

// Takes over what the opening found. The SDL device is still paused: nothing renders while
// the mixer learns whose lock to take.
void AudioDevice::Finish() {
  Found& found = opening_->found;
  if (found.device == 0) {
    Debug::Log("Audio: using the null device, no sound is output (" + found.failure + ")");
    return;
  }
  device_ = found.device;
  found.device = 0;
  name_ = found.driver;
  playing_ = mixer_.get();
  if (mixer_) mixer_->lockedDevice_ = device_;
  SDL_PauseAudioDevice(device_, 0);
  Debug::Log("Audio: playing through SDL driver '" + name_ + "' at " +
             std::to_string(AudioFormat::kSampleRate) + " Hz stereo, " +
             std::to_string(found.samples) + " frames per callback");
}

bool AudioDevice::SetMixer(std::shared_ptr<AudioMixer> mixer) {
  if (mixer == mixer_) return true;
  if (!CanAttach(mixer)) return false;
  std::shared_ptr<AudioMixer> previous = mixer_;  // released after the lock, not inside it
  if (device_ != 0) SDL_LockAudioDevice(device_);
  Detach();
  Attach(mixer);
  playing_ = device_ != 0 ? mixer_.get() : nullptr;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
  return true;
}

float AudioDevice::TakePeak() {
  return peak_.exchange(0.0f, std::memory_order_relaxed);
}

}  // namespace engine
