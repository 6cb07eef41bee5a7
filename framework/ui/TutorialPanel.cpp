#include "framework/ui/TutorialPanel.h"

#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"

namespace {

using Vandrel::Managers::ControllerType;
using Vandrel::Managers::EventManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// Real seconds from start-up to the tutorial's first show.
constexpr float kFirstShowDelay = 2.5f;

}  // namespace

void TutorialPanel::Initialize() {
  PanelManager::Initialize();
  if (EventManager* bus = MainManager::Bus("TutorialPanel.Initialize")) {
    bus->Register(EventTypes::LevelStart, EventHandler::Of(this, &TutorialPanel::Hide), false);
    bus->Register(EventTypes::LevelFinish, EventHandler::Of(this, &TutorialPanel::Show), false);
    bus->Register(EventTypes::LevelRestart, EventHandler::Of(this, &TutorialPanel::Show), false);
  }
  engine::Handle<TutorialPanel> panel(this);
  levelStarted_ = false;
  engine::Tweens::DelayedCall(kFirstShowDelay, [panel] {
    // A level already started: the hint would sit over the game until the next level.
    if (panel && !panel->levelStarted_) panel->ShowTutorial();
  });
}

void TutorialPanel::Hide(const engine::EventArgsPtr&) {
  levelStarted_ = true;
  gameObject()->SetActive(false);
}

void TutorialPanel::Show(const engine::EventArgsPtr&) {
  if (shown_) {
    gameObject()->SetActive(true);
  } else {
    ShowTutorial();
  }
}

ControllerType TutorialPanel::controllerType() const {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->editorGameSettings) return ControllerType::None;
  return hub->editorGameSettings->controllerType;
}

void TutorialPanel::ShowTutorial() {
  shown_ = true;
  tutorialId = static_cast<int>(controllerType()) - 1;
  // An index outside the authored list (None, or a missing entry) shows no picture.
  if (tutorialId >= 0 && tutorialId < static_cast<int>(tutorialPanels.size()) &&
      tutorialPanels[tutorialId]) {
    tutorialPanels[tutorialId]->SetActive(true);
  }
  Appear(nullptr);
}
