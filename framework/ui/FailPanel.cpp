#include "framework/ui/FailPanel.h"

#include <string>

#include "framework/events/EventRunner.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Managers::Menu {

void FailPanel::Appear(const engine::EventArgsPtr& eventArgs) {
  PanelManager::Appear(eventArgs);
  // A lost level has not raised the counter: the level played is the next one to win.
  if (levelText) {
    levelText->SetText("Level " + std::to_string(LevelManager::SavedLevel() + 1));
  }
}

void FailPanel::HandleRestartButton() {
  Disappear();
  Events::EventRunner::LoadSceneStart(false);
}

}  // namespace Vandrel::Managers::Menu
