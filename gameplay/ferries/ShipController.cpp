/*
 * Tracks the cars on a ferry's deck and drives its pop-up, gates and unloading from that list and
 * the zoom state. In the close-up cars stand free and the deck trigger lists them; on the map they
 * are parented to the ferry with route driving off, and the zoom events switch between the two. An
 * unloading runs from ReArrangeCars through a delay to MoveCarsToExit, after which ZoomOutToMap
 * counts the cars off and the map view returns. Delayed steps hold a handle and test the state
 * again when they fire, since the ferry may have left meanwhile.
 */
#include "gameplay/ferries/ShipController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/device/PublisherSdk.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"
#include "framework/levels/GameManager.h"
#include "framework/services/Haptic.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/ferries/UpgradeShipPanel.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/CarMover.h"
#include "gameplay/vehicles/EmojiController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using Vandrel::Managers::GameManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

constexpr float kGateTurnTime = 2.0f;       // game time
constexpr float kPopUpAfterZoomOut = 2.0f;  // real time
constexpr float kPopUpAfterDocking = 1.0f;  // real time
constexpr float kUnloadDelayShown = 2.0f;   // real time, the close-up shows the ferry first
constexpr float kUnloadDelayQuick = 0.1f;   // real time, zoomed in elsewhere or empty
constexpr float kExitSpacing = 0.3f;        // seconds between two leaving cars
constexpr float kMapAfterLastCar = 1.0f;    // real time
constexpr float kAngryEvery = 15.0f;        // game time
constexpr int kUpgradePrice = 100;          // balance from which the small ferry offers it
constexpr int kUnloadingCloseUp = 4;
constexpr int kMapView = 1;

GameManager* Game() {
  MainManager* hub = MainManager::Instance();
  return hub ? hub->gameManager.get() : nullptr;
}

bool ZoomedIn() {
  GameManager* game = Game();
  return game && game->ZoomInState;
}

CameraSystem* Cameras() {
  MainManager* hub = MainManager::Instance();
  return hub ? hub->cameraSystem.get() : nullptr;
}

int Balance() {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies[0].currencyAmount;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The car a collider belongs to (the object carrying its route follower), when the collider
// or that car is tagged "Car"; a car's own colliders may sit on parts below it.
engine::GameObject* CarOf(engine::Collider* collider) {
  if (!collider) return nullptr;
  LineFollower* follower = collider->GetComponentInParent<LineFollower>();
  engine::GameObject* car = follower ? follower->gameObject() : collider->gameObject();
  return collider->CompareTag("Car") || car->CompareTag("Car") ? car : nullptr;
}

const char* NameOf(::ShipStates state) {
  switch (state) {
    case ::ShipStates::Moving:
      return "Moving";
    case ::ShipStates::CanMove:
      return "CanMove";
    case ::ShipStates::CantMove:
      return "CantMove";
    case ::ShipStates::InPort:
      return "InPort";
  }
  return "";
}

}  // namespace

void ShipController::Start() {
  RegisterZoom();
}

void ShipController::OnDestroy() {
  UnregisterZoom();
}

void ShipController::RegisterZoom() {
  auto* bus = MainManager::Bus("ShipController");
  if (!bus) return;
  bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &ShipController::ZoomIn), true);
  bus->Register(EventTypes::ZoomOutMap, EventHandler::Of(this, &ShipController::ZoomOut), true);
  registered_ = true;
}

void ShipController::UnregisterZoom() {
  // Without a bus at start nothing was registered, so there is nothing to take back.
  if (!registered_) return;
  // No new hub is made for this while the level is torn down.
  MainManager* hub = gameObject()->world().FindObjectOfType<MainManager>(true);
  if (!hub || !hub->eventManager) return;
  hub->eventManager->Unregister(EventTypes::ZoomToShip,
                                EventHandler::Of(this, &ShipController::ZoomIn));
  hub->eventManager->Unregister(EventTypes::ZoomOutMap,
                                EventHandler::Of(this, &ShipController::ZoomOut));
}

void ShipController::Update() {
  cd -= engine::Time::deltaTime();
  // The timer keeps falling while the ferry lies at a port. A loaded ferry that leaves with it
  // below zero therefore shows the emoji on its next update, not 15 s later.
  if (cd > 0 || activePort) return;
  // Restarted even for an empty ferry, so a car that boards afterwards waits for the rest of the
  // running 15 s.
  cd = kAngryEvery;
  if (IsEmpty()) return;
  if (auto* emoji = GetComponent<EmojiController>()) emoji->PlayAngryEmoji();
}

void ShipController::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* car = CarOf(other);
  if (!car || !ZoomedIn()) return;
  // One car can enter with several colliders; it must be listed once, or the unloading would send
  // and count it twice.
  if (std::find(Vehicles.begin(), Vehicles.end(), car) != Vehicles.end()) return;
  // A car already driving off a ferry is not taken aboard again on its way out.
  if (auto* mover = car->GetComponent<CarMover>(); mover && mover->ActiveShip) return;
  Vehicles.emplace_back(car);
  if (auto* follower = car->GetComponent<LineFollower>()) {
    follower->ship = GetComponent<ShipFollower>();
  }
}

// Counterpart of the deck trigger for the map view: it refuses to act in the close-up, where
// OnTriggerEnter does the listing. The car may be listed already, so it is added only if absent,
// but it is frozen in either case.
void ShipController::TakeParkedCar(engine::GameObject* car) {
  if (!car || ZoomedIn()) return;
  if (std::find(Vehicles.begin(), Vehicles.end(), car) == Vehicles.end()) {
    Vehicles.emplace_back(car);
  }
  if (auto* follower = car->GetComponent<LineFollower>()) {
    follower->ship = GetComponent<ShipFollower>();
  }
  CarryAboard(*car);
}

void ShipController::CarryAboard(engine::GameObject& car) {
  if (auto* follower = car.GetComponent<LineFollower>()) {
    follower->CloseALlCollisions();
    // With route driving off and the ferry as its parent, the car moves with the deck instead of
    // following its own route.
    follower->SetEnabled(false);
  }
  car.transform()->SetParent(transform());
}

void ShipController::OnTriggerExit(engine::Collider* other) {
  engine::GameObject* car = CarOf(other);
  if (!car) return;
  // Handles of destroyed cars are dropped in the same pass. Removing a car that is not listed does
  // nothing, as after MoveCarsToExit has emptied the list.
  std::erase_if(Vehicles, [car](const auto& aboard) { return aboard == car || !aboard; });
  if (auto* follower = car->GetComponent<LineFollower>()) follower->ship = nullptr;
}

void ShipController::ReportState(engine::StateReport& report) {
  report.Set("state", NameOf(ShipStates));
  report.Set("side", ShipSide == ::ShipSide::UpSide ? "UpSide" : "DownSide");
  report.Set("port", activePort ? nlohmann::json(activePort->name()) : nlohmann::json());
}

void ShipController::ZoomIn(const engine::EventArgsPtr& args) {
  // Set before the sailing test, so a ferry under way also stops being routable and loses its
  // pop-up; just the freeing of its cars is skipped.
  ShipStates = ::ShipStates::CantMove;
  ClosePopUp();
  // A ferry under way keeps its cars aboard: set down here they would stand on the water.
  if (Sailing()) return;
  for (const auto& car : Vehicles) {
    if (!car) continue;
    if (auto* follower = car->GetComponent<LineFollower>()) {
      follower->SetEnabled(true);
      follower->OpenMainCollision();
    }
    car->transform()->SetParent(nullptr);
  }
}

void ShipController::ZoomOut(const engine::EventArgsPtr& args) {
  ShipStates = ::ShipStates::CanMove;
  // Undoes what ZoomIn did to the cars, and also freezes those that boarded during the close-up.
  for (const auto& car : Vehicles) {
    if (car) CarryAboard(*car);
  }
  if (docked) {
    OpenPopUpLater(kPopUpAfterZoomOut);
  } else {
    ClosePopUp();
  }
}

void ShipController::OpenPopUpLater(float seconds) {
  engine::Handle<ShipController> self(this);
  engine::Tweens::DelayedCall(seconds, [self] {
    // All three conditions are tested when the delay ends: in those seconds the ferry may be gone,
    // have left its port, or the player may have zoomed in again.
    if (self && self->docked && !ZoomedIn()) self->OpenPopUp();
  })->SetLink(gameObject());
}

void ShipController::OpenPopUp() {
  GameManager* game = Game();
  // skipzoom is set while an unloading holds the close-up, so no pop-up opens over it.
  if ((game && game->skipzoom) || Sailing()) return;
  OpenGates();
  SetActive(PopUp, true);
  SetActive(Indicator, false);
  // The upgrade is offered on the small ferry from a balance of exactly 100 upward; at 99 the
  // pop-up opens without the button.
  if (ShipSize != ParkSizes::s5x3 || Balance() < kUpgradePrice) return;
  const bool up = ShipSide == ::ShipSide::UpSide;
  SetActive(Upgrade, up);
  SetActive(UpgradeDownSide, !up);
}

bool ShipController::Sailing() const {
  const auto* follower = GetComponent<ShipFollower>();
  return follower && follower->sailing();
}

void ShipController::ClosePopUp() {
  SetActive(PopUp, false);
  // The indicator takes the pop-up's place for a loaded ferry. For an empty one it is left as it
  // is, not switched off.
  if (!IsEmpty()) SetActive(Indicator, true);
  if (ShipSize != ParkSizes::s5x3) return;
  SetActive(Upgrade, false);
  SetActive(UpgradeDownSide, false);
}

void ShipController::TurnGate(const engine::Handle<engine::GameObject>& gate,
                              engine::TweenHandle& turn, const engine::Vector3& angles) {
  // The earlier turn is stopped first; otherwise an opening and a closing within 2 s would both
  // drive the same rotation.
  turn.Kill();
  if (!gate) return;
  turn = engine::Tweens::RotateLocal(gate->transform(), angles, kGateTurnTime);
}

void ShipController::OpenGates() {
  TurnGate(Gate, gateTurn_, engine::Vector3(0, 0, 0));
  TurnGate(Gate2, gate2Turn_, engine::Vector3(0, 0, 0));
}

// The gates turn by opposite angles, 90 and -90 degrees about x, and both return to 0 when opened.
void ShipController::CloseGates() {
  TurnGate(Gate, gateTurn_, engine::Vector3(90, 0, 0));
  TurnGate(Gate2, gate2Turn_, engine::Vector3(-90, 0, 0));
}

void ShipController::Docked() {
  docked = true;
  // Tells this stay apart from an earlier one at the same port, which a delayed unloading checks
  // before it sends cars.
  ++dockings_;
  if (auto* follower = GetComponent<ShipFollower>()) follower->carState = CarState::CanMove;
  OpenPopUpLater(kPopUpAfterDocking);
}

void ShipController::UnDocked() {
  CloseGates();
  // Clearing this also stops pending pop-ups and unloadings, which test it when their delay ends.
  docked = false;
  if (!ZoomedIn()) ClosePopUp();
}

// Prepares the unloading and schedules it. On the map a loaded ferry takes the close-up and waits
// 2 s so it can be seen; an empty ferry, or one docking while the player is zoomed in, leaves the
// camera alone and waits 0.1 s.
void ShipController::ReArrangeCars() {
  if (!activePort) return;
  float delay = kUnloadDelayQuick;
  if (!ZoomedIn() && !IsEmpty()) {
    ClosePopUp();
    // Must follow ClosePopUp, which switches the indicator on for a loaded ferry.
    SetActive(Indicator, false);
    if (GameManager* game = Game()) game->skipzoom = true;
    if (CameraSystem* cameras = Cameras()) cameras->ZoomForNow(transform(), kUnloadingCloseUp);
    holdsCloseUp_ = true;
    delay = kUnloadDelayShown;
  }
  OpenGates();
  // Dead handles go before the sort: Compare calls them equal to every car, which would not give
  // the sort a consistent order.
  std::erase_if(Vehicles, [](const auto& car) { return !car; });
  // Cars equally far from the way-out keep their boarding order.
  std::stable_sort(Vehicles.begin(), Vehicles.end(),
                   [this](const auto& a, const auto& b) { return Compare(a.get(), b.get()) < 0; });
  maxcars = static_cast<float>(Vehicles.size());
  engine::Handle<ShipController> self(this);
  // Port and docking count are remembered as they are now, to be compared with the ferry's state
  // when the delay ends.
  engine::Handle<PortController> port = activePort;
  const int docking = dockings_;
  engine::Tweens::DelayedCall(delay, [self, port, docking] {
    if (self) self->SendCarsIfStillDocked(port, docking);
  })->SetLink(gameObject());
}

void ShipController::SendCarsIfStillDocked(const engine::Handle<PortController>& port,
                                           int docking) {
  // The port alone is not enough: a ferry that left and came back to it within the delay has, say,
  // docking 5 where 4 was remembered, and this older call must not send its cars.
  if (port && docked && activePort == port && dockings_ == docking) {
    MoveCarsToExit();
    return;
  }
  // Routed away before its cars were sent: nothing unloads, and the view goes back.
  ReleaseCloseUp();
}

// Returns a negative, zero or positive order by distance along z. With the way-out at z 10, a car
// at 7 is 3 away and one at 14 is 4 away, so the first sorts ahead (-1).
int ShipController::Compare(engine::GameObject* a, engine::GameObject* b) const {
  if (!activePort || !activePort->PortWayOut || !a || !b) return 0;
  const float wayOut = activePort->PortWayOut->position().z;
  const float da = std::fabs(a->transform()->position().z - wayOut);
  const float db = std::fabs(b->transform()->position().z - wayOut);
  return da < db ? -1 : (da > db ? 1 : 0);
}

void ShipController::MoveCarsToExit() {
  PortController* port = activePort.get();
  if (!port || !port->PortWayOut || !port->PortExit) return;
  const float wayOut = port->PortWayOut->position().z;
  const engine::Vector3 exit = port->PortExit->position();
  int sent = 0;
  for (const auto& car : Vehicles) {
    auto* mover = car ? car->GetComponent<CarMover>() : nullptr;
    if (!mover) continue;
    // Counts only cars that can drive off. It also sets the delay, so the sorted cars leave at 0.3
    // s, 0.6 s, 0.9 s and so on.
    ++sent;
    const engine::Vector3 at = car->transform()->position();
    // Marks the car as leaving, so OnTriggerEnter does not list it again while it crosses the
    // deck.
    mover->ActiveShip = this;
    // The first target keeps the car's x and y and changes z alone, so it drives straight along z
    // to the way-out before heading for the exit.
    mover->MoveToShipExit(kExitSpacing * sent, engine::Vector3(at.x, at.y, wayOut), exit);
  }
  Vehicles.clear();
  // Replaces the count from ReArrangeCars, since a car without a CarMover would never report back
  // and the close-up would not end.
  maxcars = static_cast<float>(sent);
  engine::PlayerPrefs::SetInt("FerryDelever", engine::PlayerPrefs::GetInt("FerryDelever") + 1);
  // The ferry now lies across the water from where it loaded, so it takes on cars from this side
  // next.
  ChangeSide();
  engine::PublisherSdk::LevelStarted(engine::PlayerPrefs::GetInt("FerryDelever"));
  // No car will come back to count itself off: the close-up is given back at once.
  if (sent > 0 || !holdsCloseUp_) return;
  ReleaseCloseUp();
  if (docked && !ZoomedIn()) OpenPopUp();
}

void ShipController::ZoomOutToMap() {
  // With three cars sent this goes 3, 2, 1, 0, and the third call starts the return to the map.
  maxcars -= 1;
  if (maxcars > 0) return;
  engine::Handle<ShipController> self(this);
  engine::Tweens::DelayedCall(kMapAfterLastCar, [self] {
    if (!self) return;
    self->ReleaseCloseUp();
    if (self->docked && !ZoomedIn()) self->OpenPopUp();
  })->SetLink(gameObject());
}

void ShipController::ReleaseCloseUp() {
  // Only the ferry that took the close-up gives it back; an unloading that began while zoomed in
  // leaves skipzoom and the camera untouched.
  if (!holdsCloseUp_) return;
  holdsCloseUp_ = false;
  if (GameManager* game = Game()) game->skipzoom = false;
  // A zoom onto a ferry in the meantime keeps its own close-up.
  if (CameraSystem* cameras = Cameras(); cameras && !ZoomedIn()) cameras->ChangeCamera(kMapView);
}

void ShipController::ChangeShipStates(::ShipStates state) {
  // The requested state is dropped while zoomed in, not kept for later; ZoomOut sets CanMove
  // itself.
  ShipStates = ZoomedIn() ? ::ShipStates::CantMove : state;
}

void ShipController::OpenPanel() {
  Vandrel::Managers::Haptic::Medium();
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->menuManager || !hub->menuManager->gamePanel) return;
  UpgradeShipPanel* panel = hub->menuManager->gamePanel->upgradeShipPanel.get();
  if (!panel) return;
  // Set before the panel is activated, so it already has its port when it appears.
  panel->ActivePort = activePort;
  panel->gameObject()->SetActive(true);
}

void ShipController::ChangeSide() {
  if (ShipSide == ::ShipSide::DownSide) {
    ShipSide = ::ShipSide::UpSide;
  } else if (ShipSide == ::ShipSide::UpSide) {
    ShipSide = ::ShipSide::DownSide;
  }
}

bool ShipController::IsEmpty() const {
  // Counts live cars, not entries: a list holding nothing but handles of destroyed cars is empty.
  return std::none_of(Vehicles.begin(), Vehicles.end(), [](const auto& car) { return !!car; });
}
