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

// The world's sound output: the mixer every AudioSource plays through and the one device
// that plays it. The program asks for SDL's output with OpenRealDevice, which opens it on a
// thread of its own so the first frame does not wait for it; until then (and for good in
// headless runs) the null device plays. The mixer is the authored one the game hands over
// with UseMixer, or the default one if something plays before that; changing it never opens
// the device again. While the null device is in use the mixer still moves on at the Render
// phase by the frame's real time, making no sound, so voices end, loop and are replaced
// exactly as they would with sound coming out.
class AudioSystem : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // The mixer the world's sources play through (the default one until UseMixer).
  AudioMixer& mixer();
  const std::shared_ptr<AudioMixer>& sharedMixer();
  // The device playing it.
  AudioDevice& device();

  // Plays the asset's mixer from now on: its groups and parameters are the ones sources and
  // the game use. Voices of the previous mixer stop. False, with a log line, when the asset's
  // mixer cannot be built or is already played by another world; the current mixer stays.
  bool UseMixer(const AudioMixerAsset& asset);
  // Starts opening SDL's output on its own thread, unless a real device already plays or is
  // opening. The device takes over at the first frame after the opening is done; the log says
  // which device plays then, or why the null device stays.
  void OpenRealDevice();
  // Goes back to the null device.
  void CloseRealDevice();

 private:
  void EnsureMixer();
  void RunDevice();

  World& world_;
  FrameHook hook_;
  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  double pendingFrames_ = 0.0;  // frames of real time the mixer has not moved on by yet
};

}  // namespace engine
