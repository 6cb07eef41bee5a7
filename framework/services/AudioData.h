#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Vandrel::Managers::Audio {

// One sound entry of the sound list: its clip, volume and pitch range as authored, and at
// run time the source made for it and where its pitch climb stands. Plays closer together
// than MIN_TIME seconds of game time climb in pitch when the entry asks for it.
class AudioData {
 public:
  // Seconds within which a repeat play climbs in pitch.
  static constexpr float MIN_TIME = 0.5f;

  // Takes the source made for the entry: its pitch and volume from the entry, the climb at
  // its bottom, the last play now.
  void Initialize(engine::AudioSource* audioSource);
  // Plays the clip once over whatever the source plays, after stepping the pitch climb.
  void PlaySound();
  // Back to the bottom of the climb.
  void Reset();

  const std::string& AudioName() const { return audioName; }
  const std::shared_ptr<engine::AudioClip>& Clip() const { return clip; }
  bool IsMusic() const { return isMusic; }

  engine::Handle<engine::AudioSource> source;
  std::string audioName;
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1.0f;
  float minPitch = 1.0f;  // also the pitch of an entry that does not climb
  float maxPitch = 1.0f;
  float pitchIncrementValue = 0.0f;  // step of the climb, in units of the pitch range
  bool picthIncreaseMode = false;
  bool isMusic = false;
  float currentPitch = 0.0f;  // climb position, 0 at the bottom; not limited
  float lastTime = 0.0f;      // game time of the last play
};

}  // namespace Vandrel::Managers::Audio
