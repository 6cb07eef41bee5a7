#include "gameplay/GameplayTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/decks/DecksTypes.h"
#include "gameplay/ferries/BuyShipPanel.h"
#include "gameplay/ferries/FerriesTypes.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/ferries/UpgradeShipPanel.h"
#include "gameplay/scenery/SceneryTypes.h"
#include "gameplay/vehicles/VehiclesTypes.h"

namespace {

using Vandrel::Managers::MenuManager;
using Vandrel::Managers::Menu::GamePanel;

// The HUD's two ferry panels are authored in content like its other fields; the framework
// holds their classes by name only, so their fields are described here.
void DescribeHudFerryPanels() {
  engine::TypeBuilder<GamePanel>(engine::TypeOf<GamePanel>())
      .Field("buyShipPanel", &GamePanel::buyShipPanel)
      .Field("upgradeShipPanel", &GamePanel::upgradeShipPanel);
}

// The menus count a ferry as under way while its follower moves along its route.
void TellMenusWhenFerriesMove() {
  MenuManager::isShipMoving = [](const engine::Handle<ShipFollower>& follower) {
    return follower && follower->carState == CarState::Moving;
  };
}

}  // namespace

void RegisterGameplayTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterVehiclesTypes();
  RegisterDecksTypes();
  RegisterFerriesTypes();
  RegisterSceneryTypes();
  DescribeHudFerryPanels();
  TellMenusWhenFerriesMove();
}
