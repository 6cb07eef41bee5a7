#pragma once

#include <vector>

#include "engine/core/EventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StateReport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/TweenHandle.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "gameplay/ferries/ParkSizes.h"
#include "gameplay/vehicles/ShipSide.h"

class ShipController;

// A port on one bank: docks the ferries that sail into its volume on the slot that fits
// their deck, starts the unloading of a ferry from across the water, keeps one docked ferry
// and sends later arrivals to a waiting spot, spawns its saved ferry at every level load,
// and shows its buy-ferry button on the map while it has none. Its object name ("Port 1"
// .. "Port 6") is the key of its saved ferry.
class PortController : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // One parking slot: where a ferry of one deck size is parked.
  struct PortParkingPos {
    engine::Handle<engine::Transform> ParkPos;  // where the ferry is parked
    ::ParkSizes ParkSizes = ::ParkSizes::s9x5;  // the deck size that parks here
  };

  // Scene-load set-up: spawns the saved ferry and registers the zoom handlers.
  void OnSceneLoadComplete() override;
  // A ferry entering the volume docks, or waits when another is docked.
  void OnTriggerEnter(engine::Collider* other) override;
  // The docked ferry leaving the volume undocks.
  void OnTriggerExit(engine::Collider* other) override;
  // The state dump's "ports" list: the port's name, place, side and whether it is open.
  void ReportState(engine::StateReport& report) override;

  // A new small ferry at slot 1, saved as 1.
  void SpawnShip();
  // A new big ferry at slot 0 in place of the docked one, saved as 2.
  void SpawnBigShip();
  // ZoomOutMap: the buy-ferry button is shown or hidden 2 s later.
  void OpenBuyPanel(const engine::EventArgsPtr& args);
  // ZoomToShip: the buy-ferry button is hidden 2 s later.
  void Close(const engine::EventArgsPtr& args);
  // The docking turn completed: a ferry from across the water unloads.
  void EmptyShip();

  bool isFull = false;                           // a ferry is docked
  engine::Handle<ShipController> dockedFerry;    // the docked ferry, or none
  ShipSide portSide = ShipSide::DownSide;        // the port's side of the water
  std::vector<PortParkingPos> portParkingPos;    // slot 0: big ferry, slot 1: small ferry
  engine::Handle<engine::Transform> PortWayOut;  // unloading cars drive to its z first
  engine::Handle<engine::Transform> PortExit;    // where unloaded cars vanish
  std::vector<engine::Handle<engine::Transform>> FullPositions;  // waiting spots
  engine::Handle<engine::GameObject> BuyShipButton;              // the map's buy-ferry button
  engine::Handle<engine::Prefab> SmallFerry;                     // the small ferry template (s5x3)
  engine::Handle<engine::Prefab> BigFerry;                       // the big ferry template (s9x5)

 private:
  // The ferry saved under the port's name: 0 none, 1 small, 2 big.
  int SavedFerry() const;
  // Places a new ferry from `ferry` at a slot, hides the button and saves `saved`.
  engine::GameObject* Spawn(const engine::Handle<engine::Prefab>& ferry, std::size_t slot,
                            int saved);
  void Dock(ShipController& ferry);
  // Moves and turns the ferry into the first slot of its deck size; the turn's end unloads.
  void ParkInSlot(ShipController& ferry);
  void SendToWaitingSpot(ShipController& ferry);
  // Switches the port's collider off for a second after a ferry left.
  void PauseCollider();
  // The buy-ferry button after a zoom out: shown only for a port that never had a ferry.
  void ShowBuyShipButton();

  engine::TweenHandle dockMove_;  // the docked ferry's move and turn into its slot
  engine::TweenHandle dockTurn_;
};
