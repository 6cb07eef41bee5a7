#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"

namespace engine {

class AudioDevice;
class AudioMixer;
class AudioMixerAsset;
class World;

// The world's sound output: the mixer every AudioSource plays through and the device that
// plays it. It starts with the game's default mixer on the null device; the program asks for
// the SDL output with OpenRealDevice. While the null device is in use the mixer is still run
// at the Render phase by the frame's real time (and the samples dropped), so voices end, loop
// and are replaced exactly as they would with sound coming out.
class AudioSystem : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // The mixer the world's sources play through.
  AudioMixer& mixer() const { return *mixer_; }
  const std::shared_ptr<AudioMixer>& sharedMixer() const { return mixer_; }
  // The device playing it (the null device unless a real one was asked for and found).
  AudioDevice& device() const { return *device_; }

  // Plays the asset's mixer from now on: its groups and parameters are the ones sources and
  // the game use. Voices of the previous mixer stop. False, with a log line, when the asset's
  // mixer cannot be built or is already played by another world; the current mixer stays.
  bool UseMixer(const AudioMixerAsset& asset);
  // Switches to the SDL output; true when a real device now plays (otherwise the null device
  // stays, with a log line saying why).
  bool OpenRealDevice();
  // Goes back to the null device.
  void CloseRealDevice();

 private:
  bool Attach(const std::shared_ptr<AudioMixer>& mixer, bool real);
  static std::unique_ptr<AudioDevice> Open(const std::shared_ptr<AudioMixer>& mixer, bool real);
  void RunNullDevice();

  World& world_;
  FrameHook hook_;
  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<float> scratch_;  // samples the null device renders and drops
  double pendingFrames_ = 0.0;  // frames of real time not yet rendered
};

}  // namespace engine
