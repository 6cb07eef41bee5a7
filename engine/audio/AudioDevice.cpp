#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// SDL's audio callback, on SDL's audio thread, with the device lock held.
void RenderCallback(void* userdata, Uint8* stream, int length) {
  int frames = length / static_cast<int>(sizeof(float) * AudioFormat::kChannels);
  static_cast<AudioMixer*>(userdata)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::AudioDevice(std::shared_ptr<AudioMixer> mixer, uint32_t device, std::string name)
    : mixer_(std::move(mixer)), device_(device), name_(std::move(name)) {
  mixer_->attached_ = true;
  mixer_->lockedDevice_ = device_;
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  mixer_->lockedDevice_ = 0;
  mixer_->attached_ = false;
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

std::unique_ptr<AudioDevice> AudioDevice::Open(std::shared_ptr<AudioMixer> mixer) {
  if (!CanAttach(mixer)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return OpenNull(std::move(mixer), std::string("SDL audio is unavailable: ") + SDL_GetError());
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::string driverName = driver ? driver : "";
  if (driverName.empty() || driverName == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return OpenNull(std::move(mixer), "the SDL audio driver is '" + driverName + "'");
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioFormat::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioFormat::kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = RenderCallback;
  wanted.userdata = mixer.get();
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, the mixer keeps one format.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    std::string reason = std::string("SDL cannot open an output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return OpenNull(std::move(mixer), reason);
  }
  std::unique_ptr<AudioDevice> opened(new AudioDevice(std::move(mixer), device, driverName));
  SDL_PauseAudioDevice(device, 0);
  Debug::Log("Audio: playing through SDL driver '" + driverName + "' at " +
             std::to_string(AudioFormat::kSampleRate) + " Hz stereo, " +
             std::to_string(obtained.samples) + " frames per callback");
  return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNull(std::shared_ptr<AudioMixer> mixer) {
  if (!CanAttach(mixer)) return nullptr;
  return OpenNull(std::move(mixer), "requested");
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNull(std::shared_ptr<AudioMixer> mixer,
                                                   const std::string& reason) {
  Debug::Log("Audio: using the null device, no sound is output (" + reason + ")");
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(mixer), 0, "null"));
}

}  // namespace engine
