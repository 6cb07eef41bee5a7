#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {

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
  if (opener_.joinable()) opener_.join();
  if (!device_ && opened_.load(std::memory_order_acquire)) device_ = opening_.device;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
  }
  if (audioStarted_ || opening_.device != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  device->OpenSdlOutput(device->opening_);
  device->opened_.store(true, std::memory_order_release);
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
  AudioDevice* opening = device.get();
  device->opener_ = std::thread([opening] {
    opening->OpenSdlOutput(opening->opening_);
    opening->opened_.store(true, std::memory_order_release);
    SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
  });
  return device;
}

// Opens SDL's default output, paused, for this device's callback. Touches nothing but
// `opening` and SDL, so it may run on its own thread; logs nothing.
void AudioDevice::OpenSdlOutput(Opening& opening) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    opening.failure = std::string("SDL audio is unavailable: ") + SDL_GetError();
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  opening.driver = driver ? driver : "";
  SDL_AudioSpec wanted{};
  wanted.freq = AudioFormat::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioFormat::kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = RenderCallback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, the mixer keeps one format.
  opening.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (opening.device == 0) {
    opening.failure = std::string("SDL cannot open an output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  opening.samples = obtained.samples;
}

bool AudioDevice::Poll() {
  if (!opener_.joinable() || !opened_.load(std::memory_order_acquire)) return false;
  opener_.join();
  Finish();
  return true;
}

// Takes over what the opening found. The SDL device is still paused: nothing renders while
// the mixer learns whose lock to take.
void AudioDevice::Finish() {
  if (opening_.device == 0) {
    Debug::Log("Audio: using the null device, no sound is output (" + opening_.failure + ")");
    return;
  }
  device_ = opening_.device;
  opening_.device = 0;
  audioStarted_ = true;
  name_ = opening_.driver;
  playing_ = mixer_.get();
  if (mixer_) mixer_->lockedDevice_ = device_;
  SDL_PauseAudioDevice(device_, 0);
  Debug::Log("Audio: playing through SDL driver '" + name_ + "' at " +
             std::to_string(AudioFormat::kSampleRate) + " Hz stereo, " +
             std::to_string(opening_.samples) + " frames per callback");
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
