#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/ferries/ParkSizes.h"
#include "gameplay/ferries/ShipStates.h"
#include "gameplay/vehicles/ShipSide.h"

class PortController;
class ShipData;

// A ferry as a vessel: the cars aboard, its answers to the zoom, its pop-up and gates while
// docked, the small ferry's upgrade button, the unloading at a port across the water, the
// saved count of unloadings, and the angry emoji of a loaded ferry waiting at sea.
class ShipController : public engine::Component {
 public:
  // Registers the zoom handlers for the level.
  void Start() override;
  // Unregisters the zoom handlers.
  void OnDestroy() override;
  // The waiting timer: an angry emoji every 15 s while loaded at sea.
  void Update() override;
  // A car entering the deck trigger while zoomed in comes aboard.
  void OnTriggerEnter(engine::Collider* other) override;
  // A car leaving the deck trigger is no longer aboard.
  void OnTriggerExit(engine::Collider* other) override;
  // The state dump: routing permission, side and the port the ferry lies at.
  void ReportState(engine::StateReport& report) override;

  // ZoomToShip: not routable; the cars aboard are freed to be re-routed; pop-up closed.
  void ZoomIn(const engine::EventArgsPtr& args);
  // ZoomOutMap: routable; the cars aboard ride along frozen; pop-up 2 s later if docked.
  void ZoomOut(const engine::EventArgsPtr& args);
  // The port docked this ferry.
  void Docked();
  // The ferry left its port.
  void UnDocked();
  // Turned into its slot at a port across the water: starts the unloading.
  void ReArrangeCars();
  // A leaving car reached the way-out; after the last one the map view returns.
  void ZoomOutToMap();
  // Sets the routing permission (CantMove while zoomed in).
  void ChangeShipStates(::ShipStates state);
  // Opens or closes the two gates (2 s turns).
  void OpenGates();
  void CloseGates();
  // Opens the HUD's upgrade panel for the port this ferry lies at.
  void OpenPanel();
  // Orders two cars for the unloading: nearer to the port's way-out along z first.
  int Compare(engine::GameObject* a, engine::GameObject* b) const;
  // Swaps the ferry's side of the water.
  void ChangeSide();

  // Steps of docking and unloading.
  // A car that parked on this ferry's deck while the map is shown (it was still driving when
  // the view went back) is taken aboard as the zoom-out takes the cars: listed, colliders
  // and route driving off, riding along. In the close-up boarding is the trigger's.
  void TakeParkedCar(engine::GameObject* car);
  void OpenPopUp();
  void ClosePopUp();
  bool IsEmpty() const;
  void MoveCarsToExit();
  // How many times a port has docked this ferry (a new docking shows as a new count).
  int dockingCount() const { return dockings_; }

  engine::Handle<ShipData> shipData;                         // the ferry's data
  ::ShipStates ShipStates = ::ShipStates::Moving;            // routing permission (authored start)
  std::vector<engine::Handle<engine::GameObject>> Vehicles;  // the cars aboard
  engine::Handle<engine::GameObject> PopUp;                  // shown while docked on the map
  bool docked = false;                                       // lies at a port
  ::ShipSide ShipSide = ::ShipSide::DownSide;                // the side whose cars it takes on
  engine::Handle<PortController> activePort;                 // the port it is docked at, or none
  engine::Handle<engine::GameObject> Indicator;              // the loaded-ferry indicator
  std::string assignedPort;                                  // nothing reads it
  engine::Handle<engine::GameObject> Upgrade;                // upgrade button for an UpSide ferry
  engine::Handle<engine::GameObject> UpgradeDownSide;        // upgrade button for a DownSide ferry
  ParkSizes ShipSize = ParkSizes::s9x5;                      // s5x3 marks the small ferry
  engine::Handle<engine::GameObject> Gate;                   // the two gates
  engine::Handle<engine::GameObject> Gate2;
  float cd = 0;       // the waiting timer of the angry emoji
  float maxcars = 0;  // cars of the current unloading not yet at the way-out

 private:
  // Opens the pop-up after `seconds` (real time) if the ferry is then still docked and the
  // map is shown.
  void OpenPopUpLater(float seconds);
  // Whether the ferry sails a route (its ShipFollower says so).
  bool Sailing() const;
  // A car rides along frozen: its colliders and route driving off, parented to the ferry.
  void CarryAboard(engine::GameObject& car);
  // The unloading's delay ended: sends the cars if the ferry still lies where it began.
  void SendCarsIfStillDocked(const engine::Handle<PortController>& port, int docking);
  // Gives back the map view and the pop-ups, if this unloading took the close-up.
  void ReleaseCloseUp();
  // Turns a gate to local Euler angles over 2 s, replacing its earlier turn.
  void TurnGate(const engine::Handle<engine::GameObject>& gate, engine::TweenHandle& turn,
                const engine::Vector3& angles);
  // Registers or unregisters the two zoom handlers.
  void RegisterZoom();
  void UnregisterZoom();

  engine::TweenHandle gateTurn_;   // the turn of Gate
  engine::TweenHandle gate2Turn_;  // the turn of Gate2
  int dockings_ = 0;               // counts dockings, so a delay can tell a new one apart
  bool holdsCloseUp_ = false;      // this ferry's unloading took camera 4 and skipzoom
  bool registered_ = false;        // the zoom handlers are on the bus
};
