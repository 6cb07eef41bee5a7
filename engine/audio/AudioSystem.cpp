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

// Longest stretch of real time the null device catches up on in one frame.
constexpr double kMaxCatchUpSeconds = 0.25;

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), hook_(world, FramePhase::Render, HookOrder::kAudio, [this] { RunDevice(); }) {}

AudioSystem::~AudioSystem() {
  device_.reset();
}

// The default mixer, made (and given to the device, made too if need be) only when something
// plays before the game has handed over its own.
void AudioSystem::EnsureMixer() {
  if (mixer_) return;
  mixer_ = AudioMixer::Create(AudioMixerSettings::Default());
  if (device_) {
    device_->SetMixer(mixer_);
  } else {
    device_ = AudioDevice::OpenNull(mixer_);
  }
}

AudioMixer& AudioSystem::mixer() {
  EnsureMixer();
  return *mixer_;
}

const std::shared_ptr<AudioMixer>& AudioSystem::sharedMixer() {
  EnsureMixer();
  return mixer_;
}

AudioDevice& AudioSystem::device() {
  EnsureMixer();
  return *device_;
}

bool AudioSystem::UseMixer(const AudioMixerAsset& asset) {
  std::shared_ptr<AudioMixer> next = asset.mixer();
  if (!next) {
    Debug::Log("AudioSystem: keeping the current mixer, '" + asset.name() + "' cannot be built");
    return false;
  }
  if (next == mixer_) return true;
  if (device_ ? !device_->SetMixer(next) : !(device_ = AudioDevice::OpenNull(next))) {
    Debug::Log("AudioSystem: the new mixer cannot be played; keeping the current one");
    return false;
  }
  if (mixer_) mixer_->StopAll();
  mixer_ = next;
  pendingFrames_ = 0.0;
  return true;
}

void AudioSystem::OpenRealDevice() {
  if (device_ && (device_->IsOpening() || !device_->IsNull())) return;
  device_.reset();  // frees the mixer for the device being opened
  device_ = AudioDevice::OpenInBackground(mixer_);
}

void AudioSystem::CloseRealDevice() {
  if (!device_ || (device_->IsNull() && !device_->IsOpening())) return;
  device_.reset();
  EnsureMixer();
  device_ = AudioDevice::OpenNull(mixer_);
}

// Takes over a device whose opening is done; while the null device plays, moves the mixer on
// by the frame's real time.
void AudioSystem::RunDevice() {
  if (!device_) return;
  device_->Poll();
  if (!device_->IsNull() || !mixer_) return;
  const double seconds = std::min<double>(world_.clocks().unscaledDeltaTime, kMaxCatchUpSeconds);
  pendingFrames_ += seconds * AudioFormat::kSampleRate;
  const int frames = static_cast<int>(pendingFrames_);
  mixer_->Advance(frames);
  pendingFrames_ -= frames;
}

}  // namespace engine
