/*
 * Keeps the ids of the voices this source started, together with the mixer they run on. Play and
 * PlayOneShot first compare that mixer with the world's current one and stop everything left on
 * the old one, because an id has meaning only on the mixer that issued it. Update then compares
 * the public fields with the values last sent and forwards just the differences.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The voices, their mixer and the applied values stay at their defaults, so the copy cannot stop
// or alter sounds of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      pitch(other.pitch),
      outputGroup(other.outputGroup),
      playOnAwake(other.playOnAwake) {}

std::shared_ptr<AudioMixer> AudioSource::WorldMixer() const {
  return gameObject()->world().Service<AudioSystem>().sharedMixer();
}

void AudioSource::Play() {
  if (playingOn_ && voice_.IsValid()) playingOn_->Stop(voice_);
  // Cleared before the clip check, so Play without a clip still ends the previous sound and leaves
  // no old id behind.
  voice_ = VoiceId();
  if (!clip) {
    Debug::Log("AudioSource on '" + name() + "': no clip to play");
    return;
  }
  std::shared_ptr<AudioMixer> mixer = WorldMixer();
  // Only a change of mixer ends the one-shots too; on the same mixer they keep sounding over the
  // new clip.
  if (playingOn_ != mixer) Stop();
  playingOn_ = mixer;
  voice_ = mixer->Play(clip, outputGroup, volume, pitch, loop);
  appliedVolume_ = volume;
  appliedPitch_ = pitch;
  appliedLoop_ = loop;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::Log("AudioSource on '" + name() + "': no clip for a one-shot");
    return;
  }
  std::shared_ptr<AudioMixer> mixer = WorldMixer();
  if (playingOn_ != mixer) Stop();
  playingOn_ = mixer;
  // Keeps the list from growing with each shot ever played. It asks playingOn_, so it has to come
  // after the assignment.
  ForgetEndedOneShots();
  VoiceId shot = mixer->PlayOneShot(std::move(oneShot), outputGroup, volume * volumeScale, pitch);
  if (shot.IsValid()) oneShots_.push_back(shot);
}

void AudioSource::Stop() {
  if (playingOn_) {
    if (voice_.IsValid()) playingOn_->Stop(voice_);
    for (VoiceId shot : oneShots_) playingOn_->Stop(shot);
  }
  voice_ = VoiceId();
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (!playingOn_) return false;
  if (playingOn_->IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](VoiceId shot) { return playingOn_->IsPlaying(shot); });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  // A valid voice_ implies that playingOn_ is set, since Play assigns the mixer first, so no null
  // check is needed.
  if (!voice_.IsValid() || !playingOn_->IsPlaying(voice_)) return;
  if (volume != appliedVolume_) playingOn_->SetVolume(voice_, appliedVolume_ = volume);
  if (pitch != appliedPitch_) playingOn_->SetPitch(voice_, appliedPitch_ = pitch);
  if (loop != appliedLoop_) playingOn_->SetLoop(voice_, appliedLoop_ = loop);
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::ForgetEndedOneShots() {
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [this](VoiceId shot) { return !playingOn_->IsPlaying(shot); }),
                  oneShots_.end());
}

}  // namespace engine
