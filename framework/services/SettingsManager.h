#pragma once

#include "engine/core/Asset.h"

namespace Vandrel::Managers {

// The player's three switches - sound effects, music and vibration - kept in the saved
// preferences ("SoundFxState", "MusicState", "VibrationState"; on only when the saved value is
// exactly 1, on when nothing is saved). A change is saved first, then stored, then takes
// effect: the sound and music switches fade their mixer volume to 0 dB or -80 dB over 0.5 s
// through the audio manager, the vibration switch is announced with VibrationChange and gates
// every haptic pulse (Haptic).
class SettingsManager : public engine::Asset {
 public:
  // Mixer level of a switch that is on / off, in dB.
  static constexpr float kOnVolume = 0.0f;
  static constexpr float kOffVolume = -80.0f;
  // Seconds of unscaled time a switch's volume fade takes.
  static constexpr float kFadeDuration = 0.5f;

  // Reads the three saved switches, then raises VibrationChange with the vibration switch.
  // Touches no volume: the audio manager sets the first volumes itself.
  void Initialize();

  // The vibration switch.
  bool VibOn() const { return vibOn; }
  // The sound-effects switch; setting it saves it and fades "SoundVolume".
  bool SoundFx() const { return soundFx; }
  void SetSoundFx(bool on);
  // The music switch; setting it saves it and fades "MusicVolume".
  bool Music() const { return music; }
  void SetMusic(bool on);
  // Sets the vibration switch, saves it and raises VibrationChange with it.
  void ChangeVib(bool newVib);

  bool vibOn = true;
  bool soundFx = true;
  bool music = true;

 private:
  // Whether a saved switch reads as on.
  static bool ReadSwitch(const char* key);
  // Saves a switch as 1 or 0.
  static void WriteSwitch(const char* key, bool on);
};

}  // namespace Vandrel::Managers
