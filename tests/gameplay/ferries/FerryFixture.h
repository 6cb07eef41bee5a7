#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/World.h"
#include "engine/device/PublisherSdk.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerRays.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/levels/GameManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipFocus.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/ferries/UpgradeShipPanel.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/CarMover.h"
#include "gameplay/vehicles/EmojiController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace ferries_testing {

namespace Managers = Vandrel::Managers;

// Layers of the game's physics table that the ferries use.
constexpr int kWaterLayer = 4;
constexpr int kShipLayer = 9;

// A started hub with the game flags and the menus with a HUD (ferry hint, upgrade panel);
// camera rigs, ferries, cars and ports are built in code. The pointer looks straight down: a screen
// pixel (px, py) is the world point
// ((px - 500) / 10, (py - 500) / 10) on the ground plane.
class FerryFixture : public Gameplay::Testing::GameplayFixture {
 protected:
  FerryFixture() {
    game = hub->gameObject()->AddComponent<Managers::GameManager>();
    hub->gameManager = game;
    game->Initialize();
    BuildMenus();
    smallData = MakeShipData(ParkSizes::s5x3);
    bigData = MakeShipData(ParkSizes::s9x5);
    engine::PointerRays::SetProvider([](engine::Vector2 pixels, engine::Ray& out) {
      out = engine::Ray(engine::Vector3((pixels.x - 500) / 10, 50, (pixels.y - 500) / 10),
                        engine::Vector3(0, -1, 0));
      return true;
    });
  }
  ~FerryFixture() override { engine::PointerRays::SetProvider({}); }

  void BuildMenus() {
    menu = world.CreateObject("Menus")->AddComponent<Managers::MenuManager>();
    hub->menuManager = menu;
    hud = world.CreateObject("HUD")->AddComponent<Managers::Menu::GamePanel>();
    menu->gamePanel = hud;
    hud->ferryRoute = world.CreateObject("FerryRoute");
    engine::GameObject* upgrade = world.CreateObject("UpgradeShip");
    upgrade->SetActive(false);
    hud->upgradeShipPanel = upgrade->AddComponent<UpgradeShipPanel>();
  }

  std::unique_ptr<ShipData> MakeShipData(ParkSizes size) {
    auto data = std::make_unique<ShipData>();
    data->lrprefab =
        engine::Assets::Load<engine::Prefab>("templates/ferries/FerryRoute.template.json");
    data->moveSpeed = 10;
    data->turnSpeed = 5;
    data->parkSizes = size;
    return data;
  }

  // The level's camera rig: `count` cameras, each on its own object, all shown off.
  CameraSystem* MakeCameras(int count = 7) {
    engine::GameObject* rig = world.CreateObject("Cameras");
    cameras = rig->AddComponent<CameraSystem>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = world.CreateObject("Vcam " + std::to_string(i));
      object->transform()->SetParent(rig->transform());
      object->SetActive(false);
      cameras->Vcams.emplace_back(object->AddComponent<engine::VirtualCamera>());
    }
    return cameras;
  }
  // The index of the one camera shown, -1 when none or several are.
  int ShownCamera() const {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(cameras->Vcams.size()); ++i) {
      if (!cameras->Vcams[i] || !cameras->Vcams[i]->gameObject()->activeSelf()) continue;
      if (shown != -1) return -1;
      shown = i;
    }
    return shown;
  }

  engine::GameObject* MakePart(const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* part = world.CreateObject(name);
    part->transform()->SetParent(parent->transform(), false);
    part->SetActive(active);
    return part;
  }

  // A ferry at `at` lying on layer "Ship" with a solid hull (3 x 1 x 5) and a deck trigger
  // over it, its pop-up, indicator, upgrade buttons, gates and wake.
  ShipController* MakeFerry(engine::Vector3 at, ParkSizes size = ParkSizes::s5x3,
                            ShipSide side = ShipSide::DownSide) {
    engine::GameObject* root = world.CreateObject("Ferry");
    root->SetTag("Ship");
    root->SetLayer(kShipLayer);
    root->transform()->SetPosition(at);
    auto* hull = root->AddComponent<engine::BoxCollider>();
    hull->size = engine::Vector3(3, 1, 5);
    auto* deck = root->AddComponent<engine::BoxCollider>();
    deck->isTrigger = true;
    deck->size = engine::Vector3(3, 2, 5);
    deck->center = engine::Vector3(0, 1, 0);
    auto* ship = root->AddComponent<ShipController>();
    ship->shipData = size == ParkSizes::s5x3 ? smallData.get() : bigData.get();
    ship->ShipSize = size;
    ship->ShipSide = side;
    ship->ShipStates = ShipStates::CanMove;
    ship->PopUp = MakePart("PopUp", root, false);
    ship->Indicator = MakePart("Indicator", root, false);
    ship->Upgrade = MakePart("Upgrade", root, false);
    ship->UpgradeDownSide = MakePart("UpgradeDownSide", root, false);
    ship->Gate = MakePart("Gate", root, true);
    ship->Gate2 = MakePart("Gate2", root, true);
    ship->cd = 15;
    auto* follower = root->AddComponent<ShipFollower>();
    follower->shipData = ship->shipData;
    follower->Ship = ship;
    follower->carState = CarState::CanMove;
    engine::GameObject* wake = MakePart("Bubbles", root, false);
    wake->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    wake->SetActive(true);
    follower->Bubbles = wake;
    auto* focus = root->AddComponent<ShipFocus>();
    focus->camindexBottom = 3;
    focus->camindexTop = 6;
    root->AddComponent<EmojiController>();
    return ship;
  }
  static ShipFollower* Follower(ShipController* ship) { return ship->GetComponent<ShipFollower>(); }
  static engine::ParticleSystem* Wake(ShipController* ship) {
    return Follower(ship)->Bubbles->GetComponent<engine::ParticleSystem>();
  }

  // A car tagged "Car" with a solid 0.8 box, its route follower and its leaving mover.
  engine::GameObject* MakeCar(engine::Vector3 at) {
    engine::GameObject* car = world.CreateObject("Car");
    car->SetTag("Car");
    car->transform()->SetPosition(at);
    car->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.8f, 0.8f, 0.8f);
    car->AddComponent<LineFollower>();
    car->AddComponent<CarMover>();
    return car;
  }

  // A port object with its way-out line at z `wayOutZ` and its exit point.
  PortController* MakePort(ShipSide side, float wayOutZ, engine::Vector3 exit) {
    engine::GameObject* object = world.CreateObject("Port 2");
    auto* port = object->AddComponent<PortController>();
    port->portSide = side;
    port->PortWayOut = MakePart("WayOut", object, true)->transform();
    port->PortWayOut->SetPosition(engine::Vector3(0, 0, wayOutZ));
    port->PortExit = MakePart("Exit", object, true)->transform();
    port->PortExit->SetPosition(exit);
    return port;
  }
  // Docks a ferry at a port as the port does: the ferry learns its port, then Docked.
  static void Dock(ShipController* ship, PortController* port) {
    ship->activePort = port;
    ship->Docked();
  }
  static void Undock(ShipController* ship) {
    ship->activePort = nullptr;
    ship->UnDocked();
  }

  // The screen pixel above a world point.
  static engine::Vector2 Pixel(float x, float z) {
    return engine::Vector2(x * 10 + 500, z * 10 + 500);
  }
  void Press(float x, float z) { engine::Input::QueuePointerDown(Pixel(x, z)); }
  void Drag(float x, float z) { engine::Input::QueuePointerMove(Pixel(x, z)); }
  void Lift(float x, float z) { engine::Input::QueuePointerUp(Pixel(x, z)); }

  // A flat water surface on layer "Water" around the origin, its top at height 0.
  engine::GameObject* MakeWater() {
    engine::GameObject* water = world.CreateObject("Water");
    water->SetLayer(kWaterLayer);
    water->transform()->SetPosition(engine::Vector3(0, -0.5f, 0));
    water->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200, 1, 200);
    return water;
  }

  // Raises an event on the hub's bus.
  void Raise(EventTypes type, engine::EventArgsPtr args = nullptr) {
    bus().InvokeEvent(type, args);
  }
  Managers::GameManager* game = nullptr;
  Managers::MenuManager* menu = nullptr;
  Managers::Menu::GamePanel* hud = nullptr;
  CameraSystem* cameras = nullptr;
  std::unique_ptr<ShipData> smallData;
  std::unique_ptr<ShipData> bigData;
};

}  // namespace ferries_testing
