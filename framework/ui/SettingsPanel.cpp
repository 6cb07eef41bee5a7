/*
 * Connects the panel's buttons and toggles to the settings manager, the time scale and the event
 * bus. Initialize shows the saved values on the toggles and gives each a callback that ends in one
 * of the change methods. Open and Exit mirror each other in fade, animation, time scale and event.
 * The settings manager is looked up through the hub at each use, and a missing one is logged and
 * skipped.
 */
#include "framework/ui/SettingsPanel.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/tween/Ease.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/services/SettingsManager.h"
#include "framework/services/TimeManager.h"

using Vandrel::Managers::EventManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::SettingsManager;
using Vandrel::Managers::Events::EventRunner;

namespace {

// The hub's settings manager, or nullptr with a log line naming the caller.
SettingsManager* Settings(const char* caller) {
  MainManager* hub = MainManager::Instance();
  if (hub && hub->settingsManager) return hub->settingsManager.get();
  engine::Debug::Log(std::string(caller) + ": the hub has no settingsManager");
  return nullptr;
}

void Raise(EventTypes type, const engine::EventArgsPtr& args, const char* caller) {
  if (EventManager* bus = MainManager::Bus(caller)) bus->InvokeEvent(type, args);
}

}  // namespace

void SettingsPanel::Initialize() {
  PanelManager::Initialize();
  SettingsManager* settings = Settings("SettingsPanel.Initialize");
  if (!settings) return;
  // The callbacks hold a handle and test it before the call, so a toggle that outlives the panel
  // does not call into a destroyed object.
  engine::Handle<SettingsPanel> self(this);
  auto bind = [self](void (SettingsPanel::*change)(bool)) {
    return [self, change](bool value) {
      if (self) (self.get()->*change)(value);
    };
  };
  if (soundToggle) soundToggle->Setup(settings->SoundFx(), bind(&SettingsPanel::OnSoundChange));
  if (musicToggle) musicToggle->Setup(settings->Music(), bind(&SettingsPanel::OnMusicChange));
  if (vibToggle) vibToggle->Setup(settings->VibOn(), bind(&SettingsPanel::OnVibrationChange));
}

void SettingsPanel::PlayState(const char* state) {
  if (animator) {
    animator->Play(state, 0, 0.0f);
  } else {
    engine::Debug::Log(std::string("SettingsPanel: no animator to play \"") + state + "\"");
  }
}

void SettingsPanel::Open() {
  Appear(nullptr);
  PlayState("Open");
  TimeManager::SetTime(0.0f, kTimeFadeDuration, engine::Ease::OutCirc);
  Raise(EventTypes::OnPause, nullptr, "SettingsPanel.Open");
}

void SettingsPanel::Exit() {
  // Disappear returns at once on an inactive panel, but the steps after it still run, so Exit
  // sends the time scale to 1 and raises OnResume even then.
  Disappear();
  PlayState("Close");
  TimeManager::SetTime(1.0f, kTimeFadeDuration, engine::Ease::OutCirc);
  Raise(EventTypes::OnResume, nullptr, "SettingsPanel.Exit");
}

void SettingsPanel::Restart() {
  Raise(EventTypes::OnRestartClick, nullptr, "SettingsPanel.Restart");
  EventRunner::LoadSceneStart(false);
  EventRunner::ZoomIn(std::make_shared<Vandrel::Managers::Events::IntArgs>(0));
  // Exit is what brings the time scale back to 1; without it, nothing in this method would end the
  // pause that Open began.
  Exit();
}

void SettingsPanel::OnSoundChange(bool value) {
  if (SettingsManager* settings = Settings("SettingsPanel.OnSoundChange")) {
    settings->SetSoundFx(value);
  }
}

void SettingsPanel::OnMusicChange(bool value) {
  if (SettingsManager* settings = Settings("SettingsPanel.OnMusicChange")) {
    settings->SetMusic(value);
  }
}

void SettingsPanel::OnVibrationChange(bool value) {
  if (SettingsManager* settings = Settings("SettingsPanel.OnVibrationChange")) {
    settings->ChangeVib(value);
  }
  // This is raised even when no settings manager was found and nothing was stored.
  Raise(EventTypes::VibrationChange, std::make_shared<Vandrel::Managers::Events::BoolArgs>(value),
        "SettingsPanel.OnVibrationChange");
}
