/*
 * Plays the game's sounds and steers the mixer from level events. Initialize builds the sources
 * once, applies the settings switches, muffles the music and subscribes to the event bus; from
 * then on the handlers move only the low-pass. Each mixer parameter has one tween handle, shared
 * by its instant and its fading setter, so the latest request replaces the one before. The
 * isStarted flag gates pause and resume, which leave the low-pass alone until a level has started.
 */
#include "framework/services/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/services/SettingsManager.h"

namespace Vandrel::Managers {

using Events::EventHandler;

void AudioManager::Initialize() {
  // The guard keeps a repeated call from adding a second set of sources; the volumes and low-pass
  // below are applied on every call.
  if (!isInitlialize) {
    isInitlialize = true;
    if (mixer) gameObject()->world().Service<engine::AudioSystem>().UseMixer(*mixer);
    CreateSources();
  }
  MainManager* hub = MainManager::Instance();
  SettingsManager* settings = hub ? hub->settingsManager.get() : nullptr;
  if (!settings) engine::Debug::Log("AudioManager.Initialize: the hub has no settingsManager");
  // Without a settings manager both switches count as on, so the game is audible rather than
  // silent.
  const bool soundOn = !settings || settings->SoundFx();
  const bool musicOn = !settings || settings->Music();
  SetSoundVolume(soundOn ? SettingsManager::kOnVolume : SettingsManager::kOffVolume);
  SetMusicVolume(musicOn ? SettingsManager::kOnVolume : SettingsManager::kOffVolume);
  // CreateSources has already started the music, so the instant overload is used to muffle it
  // without a one-second sweep.
  SetMusicLowpass(kMuffledCutoff);
  RegisterHandlers();
}

void AudioManager::CreateSources() {
  if (!scriptableAudio) {
    engine::Debug::Log("AudioManager.Initialize: no scriptableAudio; no sounds");
    return;
  }
  std::vector<Audio::AudioData>& list = scriptableAudio->audioData;
  for (int value = 0; value < kAudioIDCount; ++value) {
    // A short list loses only the ids past its end: with one entry, id 0 gets a source and id 1 is
    // logged and skipped.
    if (value >= static_cast<int>(list.size())) {
      engine::Debug::Log("AudioManager.Initialize: the sound list has no entry " +
                         std::to_string(value) + "; skipped");
      continue;
    }
    Audio::AudioData& entry = list[value];
    // The map points into the asset's own vector, so adding or removing audioData entries later
    // could leave these pointers dangling.
    soundDict[static_cast<AudioID>(value)] = &entry;
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    entry.Initialize(source);
    // Music starts here from the source's own clip and needs no PlayAudio call; other entries hand
    // over their clip at each PlaySound.
    if (entry.IsMusic()) {
      source->outputGroup = musicMixerGroup;
      source->loop = true;
      source->clip = entry.Clip();
      source->Play();
    } else {
      source->outputGroup = soundMixerGroup;
    }
  }
}

void AudioManager::RegisterHandlers() {
  EventManager* bus = MainManager::Bus("AudioManager.Initialize");
  if (!bus) return;
  bus->Register(EventTypes::LevelStart, EventHandler::Of(this, &AudioManager::OnLevelStart), false);
  bus->Register(EventTypes::LevelFail, EventHandler::Of(this, &AudioManager::MusicFreqLow), false);
  bus->Register(EventTypes::LevelSuccess, EventHandler::Of(this, &AudioManager::MusicFreqLow),
                false);
  bus->Register(EventTypes::OnRestartClick, EventHandler::Of(this, &AudioManager::MusicFreqLow),
                false);
  bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &AudioManager::OnLevelLoaded),
                false);
  bus->Register(EventTypes::OnPause, EventHandler::Of(this, &AudioManager::OnPause), false);
  bus->Register(EventTypes::OnResume, EventHandler::Of(this, &AudioManager::OnResume), false);
}

void AudioManager::OnLevelStart(const engine::EventArgsPtr& args) {
  SetMusicLowpass(kOpenCutoff, kLowpassDuration);
  isStarted = true;
}

void AudioManager::OnLevelLoaded(const engine::EventArgsPtr& args) {
  isStarted = false;
}

void AudioManager::OnPause(const engine::EventArgsPtr& args) {
  if (isStarted) SetMusicLowpass(kMuffledCutoff, kLowpassDuration);
}

void AudioManager::OnResume(const engine::EventArgsPtr& args) {
  // Without this test, resuming from a pause made before LevelStart would open the music while no
  // level is in play.
  if (isStarted) SetMusicLowpass(kOpenCutoff, kLowpassDuration);
}

void AudioManager::MusicFreqLow(const engine::EventArgsPtr& args) {
  SetMusicLowpass(kMuffledCutoff, kLowpassDuration);
}

void AudioManager::MusicFreqHigh(const engine::EventArgsPtr& args) {
  SetMusicLowpass(kOpenCutoff, kLowpassDuration);
}

void AudioManager::PlayAudio(AudioID audioEnum) {
  if (Audio::AudioData* entry = Entry(audioEnum)) entry->PlaySound();
}

Audio::AudioData* AudioManager::Entry(AudioID id) const {
  auto found = soundDict.find(id);
  return found == soundDict.end() ? nullptr : found->second;
}

std::shared_ptr<engine::AudioMixer> AudioManager::Mixer() const {
  if (mixer) return mixer->mixer();
  return gameObject()->world().Service<engine::AudioSystem>().sharedMixer();
}

void AudioManager::SetNow(engine::TweenHandle& fade, std::string_view name, float value) {
  // The running fade has to end first, or its next step would overwrite the value written here.
  fade.Kill();
  if (std::shared_ptr<engine::AudioMixer> live = Mixer()) live->SetFloat(name, value);
}

void AudioManager::Fade(engine::TweenHandle& fade, std::string_view name, float value,
                        float duration) {
  fade.Kill();
  std::shared_ptr<engine::AudioMixer> live = Mixer();
  if (!live) return;
  std::string parameter(name);
  // The callbacks hold the mixer weakly, so a fade does not keep it alive; once it is gone, reads
  // give 0 and writes do nothing.
  std::weak_ptr<engine::AudioMixer> weak = live;
  auto read = [weak, parameter] {
    float present = 0.0f;
    if (auto mixerNow = weak.lock()) mixerNow->GetFloat(parameter, present);
    return present;
  };
  auto write = [weak, parameter](float level) {
    if (auto mixerNow = weak.lock()) mixerNow->SetFloat(parameter, level);
  };
  // SetUpdate(true) runs the fade on unscaled time, so it still moves while game time is stopped;
  // the link ties it to this object.
  fade = engine::Tweens::To(read, write, value, duration)->SetUpdate(true)->SetLink(gameObject());
}

void AudioManager::SetSoundVolume(float volume) {
  SetNow(soundTween, "SoundVolume", volume);
}

void AudioManager::SetMusicVolume(float volume) {
  SetNow(musicTween, "MusicVolume", volume);
}

void AudioManager::SetMusicLowpass(float cutoffFreq) {
  SetNow(musicLowpassTween, "MusicLowpass", cutoffFreq);
}

void AudioManager::SetSoundVolume(float volume, float duration) {
  Fade(soundTween, "SoundVolume", volume, duration);
}

void AudioManager::SetMusicVolume(float volume, float duration) {
  Fade(musicTween, "MusicVolume", volume, duration);
}

void AudioManager::SetMusicLowpass(float cutoffFreq, float duration) {
  Fade(musicLowpassTween, "MusicLowpass", cutoffFreq, duration);
}

}  // namespace Vandrel::Managers
