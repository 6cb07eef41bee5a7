#include "gameplay/ferries/PortController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/services/Haptic.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

using Vandrel::Managers::Haptic;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// The first port always starts the level with at least a small ferry.
constexpr const char* kFirstPort = "Port 1";
// A port's saved ferry.
constexpr int kNoFerry = 0;
constexpr int kSmallFerry = 1;
constexpr int kBigFerry = 2;
// The slots of the two ferry sizes.
constexpr std::size_t kBigSlot = 0;
constexpr std::size_t kSmallSlot = 1;
// Timings, in seconds: the docking move and turn (game time), the waiting-spot move and
// look, the follower's arrival report, the buy-ferry button after a zoom change and the
// port's collider pause after a ferry left (real time).
constexpr float kDockMove = 0.5f;
constexpr float kDockTurn = 0.8f;
constexpr float kWaitMove = 1.0f;
constexpr float kWaitLook = 0.3f;
constexpr float kArrivalReport = 0.5f;
constexpr float kButtonDelay = 2.0f;
constexpr float kColliderPause = 1.0f;

// The ferry a collider belongs to: tagged "Ship" itself, or a part of a body tagged so.
ShipController* FerryOf(engine::Collider* other) {
  if (!other) return nullptr;
  const engine::Rigidbody* body = other->attachedRigidbody();
  if (!other->CompareTag("Ship") && !(body && body->CompareTag("Ship"))) return nullptr;
  return other->GetComponentInParent<ShipController>();
}

// Stops a ferry following its route and removes the route drawn for it.
void StopFollowing(ShipController& ferry) {
  if (auto* follower = ferry.GetComponent<ShipFollower>()) {
    follower->endPointReached = true;
    follower->CleanLines();
  }
}

}  // namespace

void PortController::OnSceneLoadComplete() {
  // Only raised, never lowered: a big ferry bought for the first port stays big.
  const int first = engine::PlayerPrefs::GetInt(kFirstPort, kNoFerry);
  if (first < kSmallFerry) {
    if (first != kNoFerry) {
      engine::Debug::Log("PortController " + name() + ": the saved ferry " + std::to_string(first) +
                         " of " + kFirstPort + " is none of 0, 1 and 2; it is saved as 1");
    }
    engine::PlayerPrefs::SetInt(kFirstPort, kSmallFerry);
  }
  const int saved = SavedFerry();
  if (saved == kSmallFerry) SpawnShip();
  if (SavedFerry() == kBigFerry) SpawnBigShip();
  if (saved != kNoFerry && saved != kSmallFerry && saved != kBigFerry) {
    engine::Debug::Log("PortController " + name() + ": the saved ferry " + std::to_string(saved) +
                       " is none of 0, 1 and 2; no ferry is spawned");
  }
  if (auto* bus = MainManager::Bus("PortController")) {
    bus->Register(EventTypes::ZoomOutMap, EventHandler::Of(this, &PortController::OpenBuyPanel),
                  true);
    bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &PortController::Close), true);
  }
}

int PortController::SavedFerry() const {
  return engine::PlayerPrefs::GetInt(name(), kNoFerry);
}

void PortController::OnTriggerEnter(engine::Collider* other) {
  ShipController* ferry = FerryOf(other);
  if (!ferry || ferry == dockedFerry.get()) return;
  if (dockedFerry) {
    SendToWaitingSpot(*ferry);
    return;
  }
  Dock(*ferry);
}

void PortController::SendToWaitingSpot(ShipController& ferry) {
  StopFollowing(ferry);
  if (FullPositions.empty()) {
    engine::Debug::Log("PortController " + name() +
                       ": no waiting spots; a ferry arriving while another is docked stops where "
                       "it is");
    return;
  }
  engine::Transform* spot = FullPositions[engine::Random::Range(0, FullPositions.size())].get();
  if (!spot) {
    engine::Debug::Log("PortController " + name() + ": a waiting spot is missing");
    return;
  }
  engine::Tweens::Move(ferry.transform(), spot->position(), kWaitMove);
  engine::Tweens::LookAt(ferry.transform(), spot->position(), kWaitLook);
}

void PortController::Dock(ShipController& ferry) {
  if (BuyShipButton) BuyShipButton->SetActive(false);
  isFull = true;
  dockedFerry = &ferry;
  ferry.activePort = this;
  Haptic::Heavy();
  ParkInSlot(ferry);
  ferry.Docked();
  ferry.activePort = this;
  if (auto* follower = ferry.GetComponent<ShipFollower>()) follower->Test(kArrivalReport);
}

void PortController::ParkInSlot(ShipController& ferry) {
  const ParkSizes size = ferry.shipData ? ferry.shipData->parkSizes : ferry.ShipSize;
  for (const PortParkingPos& slot : portParkingPos) {
    if (slot.ParkSizes != size || !slot.ParkPos) continue;
    StopFollowing(ferry);
    dockMove_ = engine::Tweens::Move(ferry.transform(), slot.ParkPos->position(), kDockMove);
    engine::Handle<PortController> port(this);
    engine::Handle<ShipController> docked(&ferry);
    dockTurn_ = engine::Tweens::Rotate(ferry.transform(), engine::Vector3(0, 0, 0), kDockTurn)
                    ->OnComplete([port, docked] {
                      if (port && docked && port->dockedFerry == docked.get()) port->EmptyShip();
                    });
    return;
  }
  engine::Debug::Log("PortController " + name() + ": no parking slot fits the docking ferry " +
                     ferry.name());
}

void PortController::ReportState(engine::StateReport& report) {
  nlohmann::json& entry = report.AddEntry("ports", *gameObject());
  entry["side"] = portSide == ShipSide::UpSide ? "UpSide" : "DownSide";
  entry["open"] = gameObject()->activeInHierarchy();
}

void PortController::OnTriggerExit(engine::Collider* other) {
  ShipController* ferry = FerryOf(other);
  if (!ferry || ferry != dockedFerry.get()) return;
  isFull = false;
  dockMove_.Kill();
  dockTurn_.Kill();
  // A ferry crossing narrow water may reach the far port's volume before it leaves this
  // one; once the far port has docked it, it is that port's, and only forgotten here.
  if (!ferry->activePort || ferry->activePort.get() == this) {
    ferry->activePort = nullptr;
    ferry->UnDocked();
  }
  dockedFerry = nullptr;
  PauseCollider();
}

void PortController::PauseCollider() {
  auto* collider = GetComponent<engine::Collider>();
  if (!collider) return;
  collider->SetEnabled(false);
  engine::Handle<engine::Collider> pausing(collider);
  // A ferry still inside when the collider returns (one on a waiting spot) enters anew.
  engine::Tweens::DelayedCall(kColliderPause, [pausing] {
    if (pausing) pausing->SetEnabled(true);
  })->SetLink(gameObject());
}

engine::GameObject* PortController::Spawn(const engine::Handle<engine::Prefab>& ferry,
                                          std::size_t slot, int saved) {
  // A port authored without ferry templates only receives ferries.
  if (!ferry) return nullptr;
  if (slot >= portParkingPos.size() || !portParkingPos[slot].ParkPos) {
    engine::Debug::Log("PortController " + name() + ": no slot " + std::to_string(slot) +
                       " to spawn the saved ferry at");
    return nullptr;
  }
  engine::GameObject* spawned =
      ferry->Instantiate(portParkingPos[slot].ParkPos->position(), engine::Quaternion::identity());
  if (!spawned) return nullptr;
  if (BuyShipButton) BuyShipButton->SetActive(false);
  engine::PlayerPrefs::SetInt(name(), saved);
  if (auto* controller = spawned->GetComponent<ShipController>()) controller->ShipSide = portSide;
  return spawned;
}

void PortController::SpawnShip() {
  Spawn(SmallFerry, kSmallSlot, kSmallFerry);
}

void PortController::SpawnBigShip() {
  if (dockedFerry) {
    // At once, so that the big ferry docks in its place at the next physics step.
    gameObject()->world().DestroyImmediate(dockedFerry->gameObject());
  }
  dockedFerry = nullptr;
  isFull = false;
  dockMove_.Kill();
  dockTurn_.Kill();
  Spawn(BigFerry, kBigSlot, kBigFerry);
}

void PortController::OpenBuyPanel(const engine::EventArgsPtr& /*args*/) {
  engine::Handle<PortController> port(this);
  engine::Tweens::DelayedCall(kButtonDelay, [port] {
    if (port) port->ShowBuyShipButton();
  })->SetLink(gameObject());
}

void PortController::ShowBuyShipButton() {
  if (!BuyShipButton) return;
  const bool hasFerry = SavedFerry() != kNoFerry || dockedFerry;
  BuyShipButton->SetActive(!hasFerry && name() != kFirstPort);
}

void PortController::Close(const engine::EventArgsPtr& /*args*/) {
  engine::Handle<engine::GameObject> button = BuyShipButton;
  engine::Tweens::DelayedCall(kButtonDelay, [button] {
    if (button) button->SetActive(false);
  })->SetLink(gameObject());
}

void PortController::EmptyShip() {
  if (dockedFerry && portSide != dockedFerry->ShipSide) dockedFerry->ReArrangeCars();
}
