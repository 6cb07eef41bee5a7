/*
 * Readies the panel's items and buttons, then listens for a won level, on which every item is
 * reset. Empty handles in either list are skipped.
 */
#include "framework/ui/UpgradePanel.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"

namespace Vandrel::GameMechanics::IncrementalIdle {

void UpgradePanel::InitializeUpgrade() {
  // Items go first because each button's Initialize ends with a refresh that shows its item's
  // level and price.
  InitializeItems();
  InitializeButtons();
  if (Managers::EventManager* bus = Managers::MainManager::Bus("UpgradePanel")) {
    bus->Register(EventTypes::LevelSuccess,
                  Managers::Events::EventHandler::Of(this, &UpgradePanel::OnLevelSuccess), true);
  }
}

void UpgradePanel::InitializeItems() {
  for (auto& item : itemDatas) {
    if (item) item->Initialize();
  }
}

void UpgradePanel::InitializeButtons() {
  for (auto& button : upgradeButtons) {
    if (button) button->Initialize();
  }
}

void UpgradePanel::OnLevelSuccess(const engine::EventArgsPtr&) {
  for (auto& item : itemDatas) {
    if (item) item->ResetData();
  }
}

}  // namespace Vandrel::GameMechanics::IncrementalIdle
