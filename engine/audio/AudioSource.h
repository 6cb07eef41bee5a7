#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/VoiceId.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixer;

// Plays sounds from a scene object through the world's mixer (AudioSystem), into a named
// group. Play starts the source's own clip; PlayOneShot lays any clip over it without
// stopping anything. Changes to volume, pitch and loop reach the playing clip within the frame;
// one-shots keep the volume and pitch they started with. Everything stops when the source is
// disabled or destroyed.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy has the same settings and plays nothing yet.
  AudioSource(const AudioSource& other);

  // The clip Play starts; empty for none.
  std::shared_ptr<AudioClip> clip;
  // Whether Play's clip starts again at its end.
  bool loop = false;
  // Linear volume, 1 unchanged; also scales one-shots.
  float volume = 1.0f;
  // Playback speed, 1 normal, 2 an octave up.
  float pitch = 1.0f;
  // The mixer group the source plays into, e.g. "Sound" or "Music".
  std::string outputGroup = "Master";
  // Whether the clip starts by itself whenever the source is enabled.
  bool playOnAwake = true;

  // Starts `clip` from its beginning, replacing what Play started before. Logs and plays
  // nothing when there is no clip or the group is unknown.
  void Play();
  // Plays `oneShot` once at `volume` times `volumeScale` over whatever is playing.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot of this source.
  void Stop();
  // True while Play's clip or any of this source's one-shots is still playing.
  bool isPlaying() const;

  // Starts the clip when `playOnAwake` is set.
  void OnEnable() override;
  // Passes volume, pitch and loop changes to the playing clip.
  void Update() override;
  // Stops every sound of the source.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioMixer> WorldMixer() const;
  void ForgetEndedOneShots();

  std::shared_ptr<AudioMixer> playingOn_;  // the mixer this source's voices are on
  VoiceId voice_;                          // Play's voice
  std::vector<VoiceId> oneShots_;
  float appliedVolume_ = 1.0f;
  float appliedPitch_ = 1.0f;
  bool appliedLoop_ = false;
};

}  // namespace engine
