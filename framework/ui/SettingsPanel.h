#pragma once

#include "engine/core/Handle.h"
#include "framework/ui/KTToggle.h"
#include "framework/ui/PanelManager.h"

namespace engine {
class Animator;
}

// The pause and settings panel. Opening it fades the time scale to 0 and announces a pause;
// closing it fades the scale back to 1 and announces the resume. Its three switches show and
// change the player's sound, music and vibration settings; its restart button reloads the
// level behind the loading transition and closes the panel.
class SettingsPanel : public Vandrel::Managers::Menu::PanelManager {
 public:
  // Seconds of unscaled time the time scale takes to reach 0 or 1.
  static constexpr float kTimeFadeDuration = 0.3f;

  // Takes the canvas group, then shows the saved switches on the toggles.
  void Initialize() override;
  // Fades in, plays "Open", fades the time scale to 0, raises OnPause.
  void Open();
  // Fades out, plays "Close", fades the time scale to 1, raises OnResume.
  void Exit();
  // Raises OnRestartClick, LoadSceneStart (false: the same level) and ZoomToShip with
  // camera 0, then exits.
  void Restart();
  // Buttons without an action yet.
  void Privacy() {}
  void Rating() {}

  // The toggles' callbacks: change the settings manager's switches.
  void OnSoundChange(bool value);
  void OnMusicChange(bool value);
  // Changes the vibration switch (which announces it) and announces it once more.
  void OnVibrationChange(bool value);

  engine::Handle<engine::Animator> animator;
  engine::Handle<KTToggle> soundToggle;
  engine::Handle<KTToggle> musicToggle;
  engine::Handle<KTToggle> vibToggle;

 private:
  void PlayState(const char* state);
};
