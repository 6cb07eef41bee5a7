#pragma once

#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/BuyShipPanel.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/ferries/UpgradeShipPanel.h"

namespace Gameplay::Testing {

// Ports on open water with the fixture's stand-in ferries ("SmallFerry" 3 x 5 and
// "BigFerry" 5 x 9, tagged "Ship", with a kinematic body), and a HUD holding the two ferry
// panels. A port's volume is 14 x 12 around its centre; its big slot is the centre, its
// small slot one unit further, and its two waiting spots lie 5 units to either side.
class PortFixture : public GameplayFixture {
 protected:
  PortFixture() {
    engine::GameObject* menu = world.CreateObject("Menu");
    hub->menuManager = menu->AddComponent<Vandrel::Managers::MenuManager>();
    hud = menu->AddComponent<Vandrel::Managers::Menu::GamePanel>();
    hub->menuManager->gamePanel = hud;
    hud->buyShipPanel = MakePanel<BuyShipPanel>("BuyShipPanel");
    hud->upgradeShipPanel = MakePanel<UpgradeShipPanel>("UpgradeShipPanel");
  }

  static engine::Handle<engine::Prefab> Template(const std::string& name) {
    return engine::Assets::Load<engine::Prefab>("templates/" + name + ".template.json");
  }

  // A port named `name` centred at (x, 0, 0), set up by the scene-load hook when `setUp`.
  PortController* MakePort(const std::string& name, ShipSide side, float x = 0) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(false);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = engine::Vector3(14, 4, 12);
    PortController* port = object->AddComponent<PortController>();
    port->portSide = side;
    port->portParkingPos = {{Point(name + " big slot", x, 0), ParkSizes::s9x5},
                            {Point(name + " small slot", x, 1), ParkSizes::s5x3}};
    port->FullPositions = {Point(name + " wait left", x - 5, 4),
                           Point(name + " wait right", x + 5, 4)};
    port->PortWayOut = Point(name + " way out", x, -8);
    port->PortExit = Point(name + " exit", x, -20);
    engine::GameObject* button = world.CreateObject(name + " buy ferry");
    button->SetActive(false);
    port->BuyShipButton = button;
    port->SmallFerry = Template("SmallFerry");
    port->BigFerry = Template("BigFerry");
    object->transform()->SetPosition(engine::Vector3(x, 0, 0));
    object->SetActive(true);
    return port;
  }

  // A stand-in ferry of `kind` ("SmallFerry" or "BigFerry") placed at sea, far from any port.
  ShipController* MakeFerry(const std::string& kind, ShipSide side, float x = 0) {
    engine::GameObject* object = Template(kind)->Instantiate(engine::Vector3(x, 0, -60),
                                                             engine::Quaternion::Euler(0, 90, 0));
    auto* ferry = object->GetComponent<ShipController>();
    ferry->ShipSide = side;
    world.Step(1.0 / 60.0);  // its first frame at sea
    return ferry;
  }

  // Puts a ferry at a point and lets the physics notice it.
  void SailTo(ShipController* ferry, float x, float z, double settle = 0.1) {
    ferry->transform()->SetPosition(engine::Vector3(x, 0, z));
    StepFor(settle);
  }

  // The ferries of the world, in creation order.
  std::vector<ShipController*> Ferries() { return world.FindObjectsOfType<ShipController>(); }

  static engine::Vector3 Position(const ShipController* ferry) {
    return ferry->transform()->position();
  }

  int Balance() const { return wallet->currencies[0].currencyAmount; }
  void SetBalance(int amount) { wallet->currencies[0].currencyAmount = amount; }

  std::vector<engine::HapticImpact> Pulses() { return engine::Haptics::Current()->pulses(); }

  Vandrel::Managers::Menu::GamePanel* hud = nullptr;

 private:
  engine::Transform* Point(const std::string& name, float x, float z) {
    engine::GameObject* point = world.CreateObject(name);
    point->transform()->SetPosition(engine::Vector3(x, 0, z));
    return point->transform();
  }

  // A HUD panel, inactive like the HUD's, with its price text and buy button.
  template <class P>
  P* MakePanel(const std::string& name) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetActive(false);
    P* panel = object->AddComponent<P>();
    panel->priceText = world.CreateObject(name + " price")->AddComponent<engine::Text>();
    panel->buyButton = world.CreateObject(name + " buy")->AddComponent<engine::Button>();
    return panel;
  }
};

}  // namespace Gameplay::Testing
