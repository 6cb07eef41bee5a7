#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frames the null device renders per call into its scratch buffer.
constexpr int kScratchFrames = 1024;
// Longest stretch of real time the null device catches up on in one frame.
constexpr double kMaxCatchUpSeconds = 0.25;

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world),
      hook_(world, FramePhase::Render, HookOrder::kAudio, [this] { RunNullDevice(); }),
      mixer_(AudioMixer::Create(AudioMixerSettings::Default())),
      device_(AudioDevice::OpenNull(mixer_)),
      scratch_(static_cast<size_t>(kScratchFrames) * AudioFormat::kChannels) {}

AudioSystem::~AudioSystem() {
  device_.reset();
}

bool AudioSystem::UseMixer(const AudioMixerAsset& asset) {
  std::shared_ptr<AudioMixer> next = asset.mixer();
  if (!next) {
    Debug::Log("AudioSystem: keeping the current mixer, '" + asset.name() + "' cannot be built");
    return false;
  }
  if (next == mixer_) return true;
  return Attach(next, !device_->IsNull());
}

bool AudioSystem::OpenRealDevice() {
  if (!device_->IsNull()) return true;
  Attach(mixer_, true);
  return !device_->IsNull();
}

void AudioSystem::CloseRealDevice() {
  if (!device_->IsNull()) Attach(mixer_, false);
}

bool AudioSystem::Attach(const std::shared_ptr<AudioMixer>& mixer, bool real) {
  std::shared_ptr<AudioMixer> previous = mixer_;
  const bool wasReal = !device_->IsNull();
  device_.reset();  // frees the current mixer for a new device
  std::unique_ptr<AudioDevice> next = Open(mixer, real);
  if (!next) {
    Debug::Log("AudioSystem: the new mixer cannot be played; keeping the current one");
    device_ = Open(previous, wasReal);
    return false;
  }
  if (previous != mixer) previous->StopAll();
  device_ = std::move(next);
  mixer_ = mixer;
  pendingFrames_ = 0.0;
  return true;
}

std::unique_ptr<AudioDevice> AudioSystem::Open(const std::shared_ptr<AudioMixer>& mixer,
                                               bool real) {
  return real ? AudioDevice::Open(mixer) : AudioDevice::OpenNull(mixer);
}

void AudioSystem::RunNullDevice() {
  if (!device_->IsNull()) return;
  const double seconds = std::min<double>(world_.clocks().unscaledDeltaTime, kMaxCatchUpSeconds);
  pendingFrames_ += seconds * AudioFormat::kSampleRate;
  while (pendingFrames_ >= 1.0) {
    const int frames = static_cast<int>(std::min<double>(pendingFrames_, kScratchFrames));
    mixer_->Render(scratch_.data(), frames);
    pendingFrames_ -= frames;
  }
}

}  // namespace engine
