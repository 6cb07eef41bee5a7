/*
 * Loads the player's switches from the saved preferences and puts later changes into effect. A
 * setter writes the preference and the field before it looks for anyone to tell, so the choice is
 * kept even when the hub has no audio manager. Sound and music changes go to that manager as
 * volume fades, while vibration goes out as an event.
 */
#include "framework/services/SettingsManager.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventRunner.h"
#include "framework/services/AudioManager.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Managers {
namespace {

// The hub's audio manager, or nullptr with a log line naming the caller.
AudioManager* HubAudio(const char* caller) {
  MainManager* hub = MainManager::Instance();
  if (hub && hub->audioManager) return hub->audioManager.get();
  engine::Debug::Log(std::string(caller) + ": the hub has no audioManager; volume unchanged");
  return nullptr;
}

// The levels are decibels: 0 dB passes the signal unchanged, and -80 dB scales its amplitude to
// one ten-thousandth.
float VolumeOf(bool on) {
  return on ? SettingsManager::kOnVolume : SettingsManager::kOffVolume;
}

}  // namespace

bool SettingsManager::ReadSwitch(const char* key) {
  return engine::PlayerPrefs::GetInt(key, 1) == 1;
}

void SettingsManager::WriteSwitch(const char* key, bool on) {
  engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
}

void SettingsManager::Initialize() {
  vibOn = ReadSwitch(SavedKeys::VibrationState);
  soundFx = ReadSwitch(SavedKeys::SoundFxState);
  music = ReadSwitch(SavedKeys::MusicState);
  // All three fields are filled before the event goes out, so a listener that reads this object
  // finds loaded values.
  if (EventManager* bus = MainManager::Bus("SettingsManager.Initialize")) {
    bus->InvokeEvent(EventTypes::VibrationChange, std::make_shared<Events::BoolArgs>(vibOn));
  }
}

void SettingsManager::SetSoundFx(bool on) {
  WriteSwitch(SavedKeys::SoundFxState, on);
  soundFx = on;
  if (AudioManager* audio = HubAudio("SettingsManager.SoundFx")) {
    audio->SetSoundVolume(VolumeOf(on), kFadeDuration);
  }
}

void SettingsManager::SetMusic(bool on) {
  WriteSwitch(SavedKeys::MusicState, on);
  music = on;
  if (AudioManager* audio = HubAudio("SettingsManager.Music")) {
    audio->SetMusicVolume(VolumeOf(on), kFadeDuration);
  }
}

void SettingsManager::ChangeVib(bool newVib) {
  vibOn = newVib;
  WriteSwitch(SavedKeys::VibrationState, vibOn);
  Events::EventRunner::ChangeVibMode(vibOn);
}

}  // namespace Vandrel::Managers
