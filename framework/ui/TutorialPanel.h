#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ControllerType.h"
#include "framework/ui/PanelManager.h"

// The controller tutorial shown before the first touch: one picture per controller type,
// faded in 2.5 s of real time after start-up unless a level has started by then, hidden when
// a level starts and switched on again for every reload (faded in there when start-up did not
// show it).
class TutorialPanel : public Vandrel::Managers::Menu::PanelManager {
 public:
  // Takes the canvas group, registers the show and hide handlers, schedules the first show.
  void Initialize() override;
  // The controller type in use (the game settings'; None without them).
  Vandrel::Managers::ControllerType controllerType() const;

  // Entry k shows the tutorial of the controller type of value k + 1.
  std::vector<engine::Handle<engine::GameObject>> tutorialPanels;
  int tutorialId = -1;  // the entry shown: the controller type's value minus 1

 private:
  // LevelStart: hides the panel.
  void Hide(const engine::EventArgsPtr&);
  // LevelFinish and LevelRestart: switches the panel on, or makes its first show.
  void Show(const engine::EventArgsPtr&);
  // The first show: switches on the entry of the controller type, then fades in.
  void ShowTutorial();

  bool levelStarted_ = false;  // a level has started since start-up
  bool shown_ = false;         // the first show has been made
};
