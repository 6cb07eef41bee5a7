/*
 * Plays one sound entry through its source, raising the pitch while plays follow each other
 * quickly.
 */
#include "framework/services/AudioData.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Vandrel::Managers::Audio {

void AudioData::Initialize(engine::AudioSource* audioSource) {
  source = audioSource;
  // Counting this moment as a play lets a first play within MIN_TIME climb already.
  lastTime = engine::Time::time();
  source->pitch = minPitch;
  currentPitch = 0.0f;
  source->volume = volume;
}

void AudioData::PlaySound() {
  if (!source) {
    engine::Debug::Log("AudioData '" + audioName + "': played before it has a source; ignored");
    return;
  }
  if (picthIncreaseMode) {
    const float now = engine::Time::time();
    if (now - lastTime < MIN_TIME) {
      currentPitch += pitchIncrementValue;
      // With pitches 1 to 2 and a step of 0.25, the first quick repeat plays at 1.25; the clamp
      // stops the pitch at maxPitch.
      source->pitch = minPitch + std::clamp(currentPitch, 0.0f, 1.0f) * (maxPitch - minPitch);
    } else {
      Reset();
    }
    lastTime = now;
  }
  source->PlayOneShot(clip, volume);
}

void AudioData::Reset() {
  currentPitch = 0.0f;
  if (source) source->pitch = minPitch;
}

}  // namespace Vandrel::Managers::Audio
