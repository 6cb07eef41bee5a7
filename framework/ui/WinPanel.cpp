#include "framework/ui/WinPanel.h"

#include <string>

#include "framework/events/EventRunner.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Managers::Menu {

void WinPanel::Appear(const engine::EventArgsPtr& eventArgs) {
  PanelManager::Appear(eventArgs);
  // The game manager raised the counter when the win was announced, before this panel shows.
  if (levelText) levelText->SetText("Level " + std::to_string(LevelManager::SavedLevel()));
}

void WinPanel::HandleNextLevel() {
  Disappear();
  Events::EventRunner::LoadSceneStart(true);
}

}  // namespace Vandrel::Managers::Menu
