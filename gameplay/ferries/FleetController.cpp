/*
 * Links ferry purchases to the ports. A BuyShip event carries a port index, which is looked up in
 * Ports and leads to a spawn there, while a port's button passes a port name on to the HUD's ferry
 * panel. Both paths log and stop when their target is missing.
 */
#include "gameplay/ferries/FleetController.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/IntArgs.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/BuyShipPanel.h"
#include "gameplay/ferries/PortController.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Events::IntArgs;

}  // namespace

void FleetController::Start() {
  if (auto* bus = MainManager::Bus("FleetController")) {
    bus->Register(EventTypes::BuyShip, EventHandler::Of(this, &FleetController::ShipBuyed), true);
  }
}

void FleetController::ShipBuyed(const engine::EventArgsPtr& args) {
  auto* fleet = dynamic_cast<IntArgs*>(args.get());
  if (!fleet) return;
  // The range tests must come before the lookup. With six ports, 0 to 5 pass and 6 or -1 is
  // logged; an empty entry is refused too.
  if (fleet->value < 0 || fleet->value >= static_cast<int>(Ports.size()) || !Ports[fleet->value]) {
    engine::Debug::Log("FleetController: no port " + std::to_string(fleet->value) +
                       " to spawn a bought ferry at");
    return;
  }
  // On success the port also saves the small ferry under its own name, so it is spawned again at
  // the next scene load.
  Ports[fleet->value]->SpawnShip();
}

void FleetController::OpenShipPanel(const std::string& name) {
  auto* hub = MainManager::Instance();
  auto* hud = hub && hub->menuManager ? hub->menuManager->GamePanel() : nullptr;
  if (!hud || !hud->buyShipPanel) {
    engine::Debug::Log("FleetController: the HUD has no ferry panel to open");
    return;
  }
  // Activated first, so the panel shows its price; then told which port it sells for.
  hud->buyShipPanel->gameObject()->SetActive(true);
  hud->buyShipPanel->ActivePort = name;
}
