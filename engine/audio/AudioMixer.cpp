/*
 * Builds a tree of mixing groups from settings, then turns playing clips into one stereo stream.
 * Build fills the groups, their processing order and the parameters once; after that the main
 * thread changes targets and voice fields, and Render consumes them block by block. Within a
 * block, each playing voice is resampled and added to its group's bus, then the groups are
 * filtered, scaled and added to their parents, deepest first, until the master writes the output.
 * Advance takes the same voices and groups forward without producing samples, so both paths must
 * agree on how positions, endings and targets move.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/BiquadLowPass.h"
#include "engine/core/Debug.h"

namespace engine {

struct AudioMixer::Group {
  // Fixed once the mixer is built.
  std::string name;
  // Index into groups_; -1 marks the master.
  int parent = -1;
  bool lowpass = false;
  float startDb = 0.0f;  // starting gain, the value of a volume parameter bound to it
  // Targets published by the main thread, picked up by Render at each block.
  std::atomic<float> targetGain{1.0f};
  std::atomic<float> targetCutoff{5000.0f};
  // Render's own state.
  float gain = 1.0f;
  // The cut-off the filter was last set up for, compared with the target so that SetCutoff runs
  // only on a change.
  float cutoffInUse = 5000.0f;
  BiquadLowPass filter;
  std::vector<float> bus;  // kBlockFrames interleaved stereo frames
};

struct AudioMixer::Parameter {
  std::string name;
  int group = 0;
  AudioMixerTarget target = AudioMixerTarget::Volume;
  float value = 0.0f;  // main thread's copy, as GetFloat returns it
};

struct AudioMixer::Voice {
  // Main thread only.
  uint32_t generation = 0;
  // Render ends a voice by clearing `playing` and leaves this pointer alone, so a finished voice
  // keeps its clip alive until the slot is reused or StopAll runs.
  std::shared_ptr<const AudioClip> clipRef;  // keeps `clip` alive while Render may read it
  bool oneShot = false;
  // Value of startCount_ when the voice started; PickSlot compares it to find the oldest one-shot.
  uint64_t startOrder = 0;
  // Written by the main thread under the device lock; read and advanced by Render.
  const AudioClip* clip = nullptr;
  int group = 0;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  double position = 0.0;  // in clip frames
  float gain = 1.0f;      // volume reached by the ramp
  // Set by the main thread when the voice starts, cleared when it ends (by Render or Stop).
  std::atomic<bool> playing{false};
};

namespace {

// Holds SDL's audio device lock for one voice command; no lock when no device runs a callback.
class ScopedDeviceLock {
 public:
  explicit ScopedDeviceLock(uint32_t device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~ScopedDeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  ScopedDeviceLock(const ScopedDeviceLock&) = delete;
  ScopedDeviceLock& operator=(const ScopedDeviceLock&) = delete;

 private:
  uint32_t device_;
};

// Clamps to lo..hi, with a value that is not a number going to lo.
float Sanitized(float value, float lo, float hi) {
  // The NaN test is needed because every comparison with NaN is false, so std::clamp would hand
  // the NaN back. Infinities end up at the bounds.
  return std::isnan(value) ? lo : std::clamp(value, lo, hi);
}

// The finite upper bound keeps infinity out of the volume ramp, where infinity minus infinity
// would give NaN.
float SanitizedVolume(float volume) {
  return Sanitized(volume, 0.0f, 1000.0f);
}

float ClampParameter(AudioMixerTarget target, float value) {
  if (target == AudioMixerTarget::Volume) {
    return Sanitized(value, AudioMixer::kSilentDb, AudioMixer::kMaxDb);
  }
  return Sanitized(value, BiquadLowPass::kMinCutoff, BiquadLowPass::kMaxCutoff);
}

const char* TargetName(AudioMixerTarget target) {
  return target == AudioMixerTarget::Volume ? "volume" : "low-pass cut-off";
}

void LogSettingsError(const std::string& message) {
  Debug::Log("AudioMixer: " + message);
}

}  // namespace

// A Voice holds an atomic and cannot be moved, so the pool gets its full size here and never
// grows. Slot indices therefore stay good for the mixer's whole life.
AudioMixer::AudioMixer() : voices_(kVoiceCount) {}

// Defined here because destroying the vectors needs the complete Group, Parameter and Voice types,
// which the header only declares.
AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::Create(const AudioMixerSettings& settings) {
  // The constructor is private, out of std::make_shared's reach, hence the plain new.
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  if (!mixer->Build(settings)) return nullptr;
  return mixer;
}

bool AudioMixer::Build(const AudioMixerSettings& settings) {
  // Groups come first, since parameters look their group up by name and copy its starting value.
  return BuildGroups(settings.groups) && BuildParameters(settings.parameters);
}

bool AudioMixer::BuildGroups(const std::vector<AudioMixerGroupSettings>& settings) {
  if (settings.empty()) {
    LogSettingsError("the mixer has no groups");
    return false;
  }
  // Groups hold atomics too, so the vector is made at its final size and moved in as a whole
  // instead of growing element by element.
  groups_ = std::vector<Group>(settings.size());
  for (size_t i = 0; i < settings.size(); ++i) {
    const AudioMixerGroupSettings& group = settings[i];
    if (group.name.empty()) {
      LogSettingsError("group " + std::to_string(i) + " has no name");
      return false;
    }
    // Slots from i onwards still have empty names, and an empty name was refused above, so a match
    // here is an earlier group.
    if (FindGroup(group.name) >= 0) {
      LogSettingsError("two groups are named '" + group.name + "'");
      return false;
    }
    Group& built = groups_[i];
    built.name = group.name;
    built.lowpass = group.lowpass;
    built.startDb = ClampParameter(AudioMixerTarget::Volume, group.volume);
    // Gain and target start out equal, so the first block plays at the configured level instead of
    // ramping from 1.
    built.gain = DecibelsToGain(built.startDb);
    built.targetGain.store(built.gain);
    built.cutoffInUse = ClampParameter(AudioMixerTarget::LowpassCutoff, group.lowpassCutoff);
    built.targetCutoff.store(built.cutoffInUse);
    built.filter.SetCutoff(built.cutoffInUse, AudioFormat::kSampleRate);
    built.bus.assign(static_cast<size_t>(kBlockFrames) * AudioFormat::kChannels, 0.0f);
  }
  // Parents are resolved in a second pass, once every name is known, so a group may be listed
  // before its parent.
  int masters = 0;
  for (size_t i = 0; i < settings.size(); ++i) {
    const std::string& parent = settings[i].parent;
    if (parent.empty()) {
      ++masters;
      continue;
    }
    groups_[i].parent = FindGroup(parent);
    if (groups_[i].parent < 0) {
      LogSettingsError("group '" + settings[i].name + "' has an unknown parent '" + parent + "'");
      return false;
    }
  }
  // A second master would overwrite the first one's output, as FinishGroup assigns rather than
  // adds for a group with no parent.
  if (masters != 1) {
    LogSettingsError("the mixer needs exactly one master group (a group with no parent), found " +
                     std::to_string(masters));
    return false;
  }
  // Depth of each group below the master; a walk longer than the group count is a cycle.
  std::vector<int> depth(groups_.size(), 0);
  // Having one master does not rule out a cycle: with three groups, two may name each other as
  // parent beside the master. The walk from either never reaches -1, and its count hits 4, above
  // the group count of 3, which stops it.
  for (size_t i = 0; i < groups_.size(); ++i) {
    for (int up = groups_[i].parent; up >= 0; up = groups_[up].parent) {
      if (++depth[i] > static_cast<int>(groups_.size())) {
        LogSettingsError("group '" + groups_[i].name + "' feeds itself through its parents");
        return false;
      }
    }
  }
  order_.resize(groups_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  // Sorts the deepest groups first, so a bus has received all its children before it is processed.
  // With a master (depth 0), a child (1) and a grandchild (2), the order is grandchild, child,
  // master.
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return depth[a] > depth[b]; });
  return true;
}

bool AudioMixer::BuildParameters(const std::vector<AudioMixerParameterSettings>& settings) {
  for (const AudioMixerParameterSettings& parameter : settings) {
    if (parameter.name.empty()) {
      LogSettingsError("a parameter of group '" + parameter.group + "' has no name");
      return false;
    }
    if (FindParameter(parameter.name)) {
      LogSettingsError("two parameters are named '" + parameter.name + "'");
      return false;
    }
    int group = FindGroup(parameter.group);
    if (group < 0) {
      LogSettingsError("parameter '" + parameter.name + "' names an unknown group '" +
                       parameter.group + "'");
      return false;
    }
    // FinishGroup reads the cut-off only for groups with a low-pass, so this parameter would have
    // no effect.
    if (parameter.target == AudioMixerTarget::LowpassCutoff && !groups_[group].lowpass) {
      LogSettingsError("parameter '" + parameter.name + "' drives the low-pass of group '" +
                       parameter.group + "', which has none");
      return false;
    }
    // Two parameters on one target would overwrite each other's published value, while GetFloat
    // went on returning both. One volume and one cut-off for the same group are fine.
    for (const Parameter& other : parameters_) {
      if (other.group == group && other.target == parameter.target) {
        LogSettingsError("parameters '" + other.name + "' and '" + parameter.name +
                         "' both drive the " + TargetName(parameter.target) + " of group '" +
                         parameter.group + "'");
        return false;
      }
    }
    const Group& bound = groups_[group];
    // The group already runs at this value, so GetFloat is right before any SetFloat and nothing
    // needs publishing.
    float start = parameter.target == AudioMixerTarget::Volume ? bound.startDb : bound.cutoffInUse;
    parameters_.push_back({parameter.name, group, parameter.target, start});
  }
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDb)) return 0.0f;  // also a value that is not a number
  // 0 dB gives 1, 20 dB gives 10 and -6 dB gives about 0.5.
  return std::pow(10.0f, decibels / 20.0f);
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// ---- Parameters (main thread) ----

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
  for (Parameter& parameter : parameters_) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  // The cast is sound because the other overload changes nothing, and the result becomes a pointer
  // to const again.
  return const_cast<AudioMixer*>(this)->FindParameter(name);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  Parameter* parameter = FindParameter(name);
  // NaN must be refused before ClampParameter, which would turn it into the lowest allowed value.
  if (!parameter || std::isnan(value)) return false;
  parameter->value = ClampParameter(parameter->target, value);
  Publish(*parameter);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* parameter = FindParameter(name);
  if (!parameter) return false;
  value = parameter->value;
  return true;
}

// Relaxed order is enough because each target is a single value that Render uses on its own.
// Decibels are converted here, which keeps the power function out of Render.
void AudioMixer::Publish(const Parameter& parameter) {
  Group& group = groups_[parameter.group];
  if (parameter.target == AudioMixerTarget::Volume) {
    group.targetGain.store(DecibelsToGain(parameter.value), std::memory_order_relaxed);
  } else {
    group.targetCutoff.store(parameter.value, std::memory_order_relaxed);
  }
}

// ---- Voices (main thread) ----

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, std::string_view group,
                         float volume, float pitch, bool loop) {
  return Start(std::move(clip), group, volume, pitch, loop, false);
}

VoiceId AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, std::string_view group,
                                float volumeScale, float pitch) {
  return Start(std::move(clip), group, volumeScale, pitch, false, true);
}

VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, std::string_view group,
                          float volume, float pitch, bool loop, bool oneShot) {
  if (!clip) {
    Debug::Log("AudioMixer: cannot play on group '" + std::string(group) + "': no clip");
    return {};
  }
  int groupIndex = FindGroup(group);
  if (groupIndex < 0) {
    Debug::Log("AudioMixer: cannot play clip '" + clip->name() + "': unknown group '" +
               std::string(group) + "'");
    return {};
  }
  // Only the main thread starts voices, so nobody else can take the slot before the lock below.
  // The audio thread can at most end the voice still in it.
  int slot = PickSlot();
  if (slot < 0) {
    Debug::Log("AudioMixer: cannot play clip '" + clip->name() + "': all " +
               std::to_string(kVoiceCount) + " voices are busy and none is a one-shot");
    return {};
  }
  Voice& voice = voices_[slot];
  std::shared_ptr<const AudioClip> released;  // the slot's old clip, freed after the lock
  {
    ScopedDeviceLock lock(lockedDevice_);
    released = std::move(voice.clipRef);
    voice.clipRef = std::move(clip);
    voice.clip = voice.clipRef.get();
    voice.group = groupIndex;
    voice.volume = SanitizedVolume(volume);
    // Starting the ramp at its target lets the first frames sound at full volume instead of fading
    // in.
    voice.gain = voice.volume;
    voice.pitch = Sanitized(pitch, 0.0f, kMaxPitch);
    voice.loop = loop;
    voice.position = 0.0;
    voice.oneShot = oneShot;
    voice.startOrder = startCount_++;
    // A new generation makes ids given out for the slot's earlier voices stale. The wrap goes to
    // 1, so a started voice never has 0, the value of an unused slot.
    voice.generation = voice.generation == UINT32_MAX ? 1 : voice.generation + 1;
    voice.playing.store(true, std::memory_order_release);
  }
  return {slot, voice.generation};
}

// Returns the first idle slot, so a one-shot is cut off only when the whole pool is busy. Among
// one-shots started as number 5 and number 9, number 5 goes. -1 means that every voice is busy and
// none is a one-shot.
int AudioMixer::PickSlot() const {
  int oldestOneShot = -1;
  for (int i = 0; i < kVoiceCount; ++i) {
    const Voice& voice = voices_[i];
    if (!voice.playing.load(std::memory_order_acquire)) return i;
    if (voice.oneShot &&
        (oldestOneShot < 0 || voice.startOrder < voices_[oldestOneShot].startOrder)) {
      oldestOneShot = i;
    }
  }
  return oldestOneShot;
}

// Finds the voice only while the id still refers to it: an id for slot 3, generation 1 fails once
// that slot has been restarted as generation 2. The audio thread may end the voice right after
// this returns, but the slot itself stays in place, so callers can still write to it under the
// lock.
AudioMixer::Voice* AudioMixer::FindPlaying(VoiceId id) {
  if (!id.IsValid() || id.slot >= kVoiceCount) return nullptr;
  Voice& voice = voices_[id.slot];
  if (voice.generation != id.generation) return nullptr;
  if (!voice.playing.load(std::memory_order_acquire)) return nullptr;
  return &voice;
}

const AudioMixer::Voice* AudioMixer::FindPlaying(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->FindPlaying(id);
}

bool AudioMixer::Stop(VoiceId id) {
  Voice* voice = FindPlaying(id);
  if (!voice) return false;
  std::shared_ptr<const AudioClip> released;
  {
    ScopedDeviceLock lock(lockedDevice_);
    // The flag and the clip pointer change under one lock, because Render follows the pointer of
    // any voice marked as playing.
    voice->playing.store(false, std::memory_order_release);
    voice->clip = nullptr;
    released = std::move(voice->clipRef);
  }
  return true;
}

void AudioMixer::StopAll() {
  // A fixed array needs no allocation, and being declared outside the locked scope it releases the
  // clips after the unlock. Idle slots are emptied as well, which lets go of clips whose voices
  // ended by themselves.
  std::array<std::shared_ptr<const AudioClip>, kVoiceCount> released;
  {
    ScopedDeviceLock lock(lockedDevice_);
    for (int i = 0; i < kVoiceCount; ++i) {
      voices_[i].playing.store(false, std::memory_order_release);
      voices_[i].clip = nullptr;
      released[i] = std::move(voices_[i].clipRef);
    }
  }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  return FindPlaying(id) != nullptr;
}

int AudioMixer::PlayingCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
    return voice.playing.load(std::memory_order_acquire);
  }));
}

bool AudioMixer::SetVolume(VoiceId id, float volume) {
  Voice* voice = FindPlaying(id);
  if (!voice) return false;
  ScopedDeviceLock lock(lockedDevice_);
  voice->volume = SanitizedVolume(volume);
  return true;
}

bool AudioMixer::SetPitch(VoiceId id, float pitch) {
  Voice* voice = FindPlaying(id);
  if (!voice) return false;
  ScopedDeviceLock lock(lockedDevice_);
  // At pitch 0 the read position stands still, so the voice never reaches the end of its clip and
  // holds its slot until it is stopped, replaced or sped up.
  voice->pitch = Sanitized(pitch, 0.0f, kMaxPitch);
  return true;
}

bool AudioMixer::SetLoop(VoiceId id, bool loop) {
  Voice* voice = FindPlaying(id);
  if (!voice) return false;
  ScopedDeviceLock lock(lockedDevice_);
  voice->loop = loop;
  return true;
}

bool AudioMixer::SetGroup(VoiceId id, std::string_view group) {
  Voice* voice = FindPlaying(id);
  if (!voice) return false;
  // Looked up before locking, so that neither the name search nor the log line holds up the audio
  // callback.
  int groupIndex = FindGroup(group);
  if (groupIndex < 0) {
    Debug::Log("AudioMixer: cannot route a voice to unknown group '" + std::string(group) + "'");
    return false;
  }
  ScopedDeviceLock lock(lockedDevice_);
  voice->group = groupIndex;
  return true;
}

// ---- Rendering (audio thread) ----

void AudioMixer::Render(float* out, int frames) {
  if (!out) return;
  while (frames > 0) {
    // Each bus holds kBlockFrames frames, so longer requests are split: 600 frames become 256, 256
    // and 88.
    int block = std::min(frames, kBlockFrames);
    RenderBlock(out, block);
    out += static_cast<size_t>(block) * AudioFormat::kChannels;
    frames -= block;
  }
}

void AudioMixer::Advance(int frames) {
  if (frames <= 0) return;
  for (Voice& voice : voices_) {
    if (!voice.playing.load(std::memory_order_relaxed)) continue;
    const int length = voice.clip->samples();
    // Clip frames read per output frame, the same formula as in MixVoice. A 44100 Hz clip at pitch
    // 1 moves 0.91875 frames, and at pitch 2 twice that.
    const double step =
        static_cast<double>(voice.pitch) * voice.clip->frequency() / AudioFormat::kSampleRate;
    double position = voice.position + step * frames;
    voice.gain = voice.volume;
    // An empty clip ends even when looping, since fmod by a length of 0 would make the position
    // NaN.
    if (length == 0 || (!voice.loop && position >= length)) {
      voice.playing.store(false, std::memory_order_release);
      continue;
    }
    // One call may span several loops: position 2300 in a clip of 1000 frames becomes 300.
    voice.position =
        position >= length ? std::fmod(position, static_cast<double>(length)) : position;
  }
  for (Group& group : groups_) {
    // With no sound to click, gains jump straight to their targets. The filter set-up follows too,
    // so a later Render carries on from the current settings.
    group.gain = group.targetGain.load(std::memory_order_relaxed);
    const float cutoff = group.targetCutoff.load(std::memory_order_relaxed);
    if (group.lowpass && cutoff != group.cutoffInUse) {
      group.cutoffInUse = cutoff;
      group.filter.SetCutoff(cutoff, AudioFormat::kSampleRate);
    }
  }
}

void AudioMixer::RenderBlock(float* out, int frames) {
  size_t floats = static_cast<size_t>(frames) * AudioFormat::kChannels;
  // Voices and child groups add to the buses, so the last block's content has to go first. `out`
  // needs no clearing, because the master assigns to it.
  for (Group& group : groups_) std::fill_n(group.bus.data(), floats, 0.0f);
  for (Voice& voice : voices_) {
    if (voice.playing.load(std::memory_order_relaxed)) {
      MixVoice(voice, groups_[voice.group].bus.data(), frames);
    }
  }
  for (int index : order_) {
    Group& group = groups_[index];
    float* destination = group.parent >= 0 ? groups_[group.parent].bus.data() : out;
    FinishGroup(group, destination, frames);
  }
}

void AudioMixer::MixVoice(Voice& voice, float* bus, int frames) {
  const AudioClip& clip = *voice.clip;
  const int length = clip.samples();
  // Must come before the loop, which reads frame 0 without a check.
  if (length == 0) {
    voice.playing.store(false, std::memory_order_release);
    return;
  }
  const std::int16_t* data = clip.data();
  const bool stereo = clip.channels() == 2;
  constexpr float kToFloat = 1.0f / AudioClip::kFullScale;
  const double step =
      static_cast<double>(voice.pitch) * clip.frequency() / AudioFormat::kSampleRate;
  // The step is added before each frame is scaled, so the last frame of the block reaches the new
  // volume: going from 0 to 1 over 256 frames adds 1/256 each time.
  const float gainStep = (voice.volume - voice.gain) / static_cast<float>(frames);
  double position = voice.position;
  float gain = voice.gain;
  bool ended = false;
  for (int i = 0; i < frames; ++i) {
    // Linear interpolation between the frame at or before the read position and the next one;
    // past the end the next frame is the loop's start, or the last frame held.
    int at = static_cast<int>(position);
    int next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
    // Weight of the next frame: at position 10.25 it is 0.25, so samples of 100 and 200 blend to
    // 125.
    float frac = static_cast<float>(position - at);
    gain += gainStep;
    const float scale = gain * kToFloat;
    if (stereo) {
      const std::int16_t* a = data + 2 * at;
      const std::int16_t* b = data + 2 * next;
      bus[2 * i] += (a[0] + (b[0] - a[0]) * frac) * scale;
      bus[2 * i + 1] += (a[1] + (b[1] - a[1]) * frac) * scale;
    } else {
      float sample = (data[at] + (data[next] - data[at]) * frac) * scale;
      bus[2 * i] += sample;
      bus[2 * i + 1] += sample;
    }
    position += step;
    // Keeps the position below the clip's length at the top of the loop, which is what makes `at`
    // a valid frame index.
    if (position >= length) {
      if (!voice.loop) {
        ended = true;
        break;
      }
      // fmod rather than one subtraction, because a step can exceed a short clip: from position 2
      // in a clip of 3 frames, a step of 8 reaches 10 and wraps to 1.
      position = std::fmod(position, static_cast<double>(length));
    }
  }
  voice.position = position;
  // Drops the rounding error of the repeated additions, so the next block starts from the exact
  // volume.
  voice.gain = voice.volume;
  // Cleared after the last write to the voice, with release order, so a main thread that sees the
  // slot idle also sees those writes done.
  if (ended) voice.playing.store(false, std::memory_order_release);
}

void AudioMixer::FinishGroup(Group& group, float* destination, int frames) {
  float* bus = group.bus.data();
  if (group.lowpass) {
    float cutoff = group.targetCutoff.load(std::memory_order_relaxed);
    // The cut-off changes in one jump at the block's start, unlike the gain, which is ramped
    // below.
    if (cutoff != group.cutoffInUse) {
      group.cutoffInUse = cutoff;
      group.filter.SetCutoff(cutoff, AudioFormat::kSampleRate);
    }
    group.filter.ProcessStereo(bus, frames);
  }
  // The gain moves linearly from last block's value to the target across this block.
  float target = group.targetGain.load(std::memory_order_relaxed);
  float gainStep = (target - group.gain) / static_cast<float>(frames);
  const bool master = group.parent < 0;
  for (int i = 0; i < frames; ++i) {
    // Computed from the frame index, so rounding does not build up. From 1 to 0.5 over 256 frames,
    // the first frame gets about 0.998 and the last 0.5.
    float gain = gainStep == 0.0f ? target : group.gain + gainStep * static_cast<float>(i + 1);
    for (int c = 0; c < AudioFormat::kChannels; ++c) {
      float sample = bus[2 * i + c] * gain;
      // Only the master clamps, so sums inside the tree may exceed 1. Two children at 0.8 add up
      // to 1.6, which a master gain of 0.5 brings to 0.8 undistorted, while a gain of 1 clips it
      // to 1.
      float* out = destination + 2 * i + c;
      *out = master ? std::clamp(sample, -1.0f, 1.0f) : *out + sample;
    }
  }
  group.gain = target;
}

}  // namespace engine
