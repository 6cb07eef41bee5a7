#pragma once

#include <vector>

#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/services/UpgradeItemData.h"
#include "framework/ui/UpgradeButton.h"

namespace Vandrel::GameMechanics::IncrementalIdle {

using KT::GameMechanics::IncrementalIdle::UpgradeButton;
using KT::GameMechanics::IncrementalIdle::UpgradeItemData;

// Sets up its upgrade items and buttons after every level load; a won level resets the
// items to level 0 and their start price for the next load.
class UpgradePanel : public Managers::Game::KTMonoBehaviour {
 public:
  void OnSceneLoadComplete() override { InitializeUpgrade(); }
  // Items, then buttons, then the level-scoped LevelSuccess handler.
  void InitializeUpgrade();
  void InitializeItems();
  void InitializeButtons();
  // LevelSuccess: every item back to level 0 and its start price (saved).
  void OnLevelSuccess(const engine::EventArgsPtr& args);

  std::vector<engine::Handle<UpgradeItemData>>& ItemDatas() { return itemDatas; }

  std::vector<engine::Handle<UpgradeItemData>> itemDatas;
  std::vector<engine::Handle<UpgradeButton>> upgradeButtons;
};

}  // namespace Vandrel::GameMechanics::IncrementalIdle
