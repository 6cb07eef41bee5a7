#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerSettings.h"
#include "engine/audio/VoiceId.h"

namespace engine {

class AudioClip;
class AudioDevice;

// The game's software mixer. Voices play clips into named groups; each group runs an optional
// low-pass filter and a gain, then feeds its parent, up to the master group that Render writes
// out. Named float parameters drive a group's gain (dB) or low-pass cut-off (Hz).
//
// Threads. Render runs on SDL's audio thread when a real device plays the mixer, and on the
// calling thread otherwise (null device, tests); everything else is for the main thread.
// - Parameters: the main thread keeps its own copy (what GetFloat returns at once) and
//   publishes the group's target gain and cut-off through relaxed atomics; Render picks them
//   up at the start of each block and ramps the gain across the block, so fades every frame
//   never take a lock and never click.
// - Voices: a command touches several fields at once and may swap the clip a voice reads, so
//   the main thread makes it under SDL_LockAudioDevice. SDL holds that same lock around each
//   callback, so Render never takes a lock itself, and the main thread holds it only for a
//   few stores (no allocation, no logging, no clip release inside). The main thread keeps a
//   shared pointer to every clip a voice may read and drops it only after the lock is released,
//   so a clip is never freed on the audio thread nor while Render reads it. The one value
//   Render writes back, whether a voice is still playing, is an atomic the main thread reads
//   without the lock.
class AudioMixer {
 public:
  // Voices in the pool; when all are busy, a new voice replaces the oldest one-shot.
  static constexpr int kVoiceCount = 64;
  // Render works in blocks of at most this many frames (parameters are read once per block).
  static constexpr int kBlockFrames = 256;
  // Group gains at or below this many dB are exactly silent; volume parameters clamp to it.
  static constexpr float kSilentDb = -80.0f;
  // Highest gain a volume parameter accepts, in dB.
  static constexpr float kMaxDb = 20.0f;
  // Highest voice pitch (playback speed factor); pitches clamp to 0..kMaxPitch.
  static constexpr float kMaxPitch = 8.0f;

  // Builds a mixer from its description. Logs the first problem (naming the group or parameter)
  // and returns nullptr when the groups do not form one tree or a parameter cannot be bound.
  static std::shared_ptr<AudioMixer> Create(const AudioMixerSettings& settings);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Converts a gain in dB to a linear factor; kSilentDb or less gives exactly 0.
  static float DecibelsToGain(float decibels);

  // Index of the group with this name, or -1.
  int FindGroup(std::string_view name) const;

  // Sets an exposed parameter (dB for volumes, Hz for cut-offs, clamped to the usable range).
  // Returns false, changing nothing, for an unknown name or a value that is not a number.
  bool SetFloat(std::string_view name, float value);
  // Reads an exposed parameter as last set (after clamping) into `value`; false for an unknown
  // name, leaving `value` untouched.
  bool GetFloat(std::string_view name, float& value) const;

  // Starts a voice playing `clip` from its start on `group`, at `volume` (linear, 1 unchanged)
  // and `pitch` (1 normal speed, 2 an octave up and twice as fast). A looping voice plays until
  // stopped. Returns an invalid id, with a log line, for a missing clip, an unknown group, or a
  // full pool with no one-shot to replace.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, std::string_view group, float volume = 1.0f,
               float pitch = 1.0f, bool loop = false);
  // Starts a fire-and-forget voice at `volumeScale`; the pool replaces the oldest of these first.
  VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, std::string_view group,
                      float volumeScale = 1.0f, float pitch = 1.0f);
  // Stops a voice at once. False when it was not playing.
  bool Stop(VoiceId voice);
  // Stops every voice.
  void StopAll();
  // True while the voice plays: until it ends, is stopped or is replaced.
  bool IsPlaying(VoiceId voice) const;
  // How many voices are playing.
  int PlayingCount() const;
  // Changes a playing voice's volume (ramped over one block). False when it is not playing.
  bool SetVolume(VoiceId voice, float volume);
  // Changes a playing voice's pitch. False when it is not playing.
  bool SetPitch(VoiceId voice, float pitch);
  // Makes a playing voice loop or end at the end of its clip. False when it is not playing.
  bool SetLoop(VoiceId voice, bool loop);
  // Routes a playing voice to another group. False when it is not playing or the group is
  // unknown (logged).
  bool SetGroup(VoiceId voice, std::string_view group);

  // Mixes the next `frames` frames of interleaved stereo float into `out` (overwriting it).
  // Called from the audio callback: allocates nothing and takes no lock.
  void Render(float* out, int frames);
  // Moves on by `frames` frames as Render would, making no sound: voices advance, end and
  // loop, volumes and parameters reach their targets. What the null device runs.
  void Advance(int frames);

 private:
  struct Group;
  struct Parameter;
  struct Voice;
  friend class AudioDevice;

  AudioMixer();
  bool Build(const AudioMixerSettings& settings);
  bool BuildGroups(const std::vector<AudioMixerGroupSettings>& groups);
  bool BuildParameters(const std::vector<AudioMixerParameterSettings>& parameters);
  void Publish(const Parameter& parameter);
  Parameter* FindParameter(std::string_view name);
  const Parameter* FindParameter(std::string_view name) const;
  VoiceId Start(std::shared_ptr<const AudioClip> clip, std::string_view group, float volume,
                float pitch, bool loop, bool oneShot);
  int PickSlot() const;
  Voice* FindPlaying(VoiceId voice);
  const Voice* FindPlaying(VoiceId voice) const;
  void RenderBlock(float* out, int frames);
  void MixVoice(Voice& voice, float* bus, int frames);
  void FinishGroup(Group& group, float* out, int frames);

  std::vector<Group> groups_;
  std::vector<int> order_;  // group indices, every group before its parent
  std::vector<Parameter> parameters_;
  std::vector<Voice> voices_;
  uint64_t startCount_ = 0;
  uint32_t lockedDevice_ = 0;  // SDL device whose lock guards voice commands; 0 for none
  bool attached_ = false;      // a device (real or null) plays this mixer
};

}  // namespace engine
