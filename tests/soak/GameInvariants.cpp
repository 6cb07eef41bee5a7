/*
 * Holds two accounts of the running game against each other: totals added up from bus events, and
 * what the world's objects and saved preferences show. The constructor takes the bounds, balance
 * and delivery count as a baseline, then registers handlers that add to spent_, earned_ and
 * claimed_. Each Check first turns vanished cars into droveOff_ and then compares the totals with
 * the wallet, cells, deliveries and positions. Coins and cars lag behind a claim, so some
 * equalities are tested only once Settled. Faults found outside Check wait in eventFaults_ for the
 * next call.
 */
#include "GameInvariants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/services/CurrencyManager.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/MoveObjects.h"

namespace soak {
namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::CurrencyArgs;
using Vandrel::Managers::Events::EventHandler;

// Each delivered car earns this much of currency 0.
constexpr int kReward = 10;
// A claimed delivery's coins and its car's drive off are done this long after the claim.
constexpr double kSettleSeconds = 6.0;
// The ground the level is played on, and how far above and below it anything may be.
constexpr const char* kGround[] = {"Water Surface", "Bottom Bank", "Top Bank"};
constexpr float kHeadroom = 4.0f;
// A footprint square may stand this far past the edge of its cell's box.
constexpr float kOverEdge = 0.01f;

// Tells apart the three handlers registered under the same owner; Watch and the destructor must
// use the same value for the same event.
enum Operation { kSpent, kEarned, kDelivered };

std::string Where(const engine::Vector3& at) {
  return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
         ")";
}

// Whether a point stands over a deck cell: inside its box seen from above, in the cell's
// own frame (the deck may lie turned).
bool Over(const Grid& cell, const engine::Vector3& point) {
  const auto* box = cell.GetComponent<engine::BoxCollider>();
  const engine::Vector3 size = box ? box->size : engine::Vector3::one();
  const engine::Vector3 centre = box ? box->center : engine::Vector3::zero();
  // The local point and the box size are both in the cell's unscaled units, so each is multiplied
  // by the scale to make kOverEdge a distance in world units. With size 1 and scale 2 the limit is
  // 1.01: a local x of 0.504 gives 1.008 and passes, 0.51 gives 1.02 and fails. Height is ignored.
  const engine::Vector3 local = cell.transform()->InverseTransformPoint(point) - centre;
  const engine::Vector3 scale = cell.transform()->lossyScale();
  return std::abs(local.x) * scale.x <= size.x * scale.x / 2 + kOverEdge &&
         std::abs(local.z) * scale.z <= size.z * scale.z / 2 + kOverEdge;
}

MainManager* Hub(engine::World& world) {
  return world.FindObjectOfType<MainManager>(true);
}

int Balance(engine::World& world) {
  MainManager* hub = Hub(world);
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies[0].currencyAmount;
}

// A car can be carried by a tween while its state is not Moving, so both are asked before its
// place is compared with its cells.
bool Standing(const LineFollower& car) {
  return car.carState != CarState::Moving && !car.movingWithTween;
}

}  // namespace

GameInvariants::GameInvariants(engine::World& world) : world_(world) {
  bool found = false;
  world_.ForEachObject([&](engine::GameObject& object) {
    if (std::find(std::begin(kGround), std::end(kGround), object.name()) == std::end(kGround)) {
      return;
    }
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const engine::Bounds part = renderer->bounds();
    // The first part replaces the default box, which would otherwise stay inside the bounds
    // wherever the level lies.
    if (!found) bounds_ = part;
    bounds_.Encapsulate(part.min());
    bounds_.Encapsulate(part.max());
    found = true;
  });
  // Only the height grows: ground from -1 to 2 gives bounds from -5 to 6.
  bounds_.Encapsulate(bounds_.min() - engine::Vector3(0, kHeadroom, 0));
  bounds_.Encapsulate(bounds_.max() + engine::Vector3(0, kHeadroom, 0));
  if (!found) eventFaults_.push_back("the level has no ground to bound it");
  // The baseline for CheckWallet and Claimed, so it is read before Watch lets events change the
  // totals.
  startBalance_ = Balance(world_);
  savedDelivery_ = engine::PlayerPrefs::GetInt("Delivery", 0);
  if (auto* deliveries = world_.FindObjectOfType<DeliveryController>()) {
    target_ = deliveries->Target();
  }
  Watch();
}

GameInvariants::~GameInvariants() {
  // The handlers capture this, so they must be off the bus before the object goes. The hub is
  // looked up again because it may have gone first.
  MainManager* hub = Hub(world_);
  if (!hub || !hub->eventManager) return;
  hub->eventManager->Unregister(EventTypes::CurrencySpent, EventHandler::Keyed(this, kSpent, {}));
  hub->eventManager->Unregister(EventTypes::CurrencyEarned, EventHandler::Keyed(this, kEarned, {}));
  hub->eventManager->Unregister(EventTypes::CarDelivered,
                                EventHandler::Keyed(this, kDelivered, {}));
}

// Registered after the game's own handlers, so each runs once the game has answered.
void GameInvariants::Watch() {
  MainManager* hub = Hub(world_);
  if (!hub || !hub->eventManager) {
    eventFaults_.push_back("no event bus to watch");
    return;
  }
  hub->eventManager->Register(
      EventTypes::CurrencySpent,
      EventHandler::Keyed(this, kSpent,
                          [this](const engine::EventArgsPtr& args) {
                            // Arguments of another type, or none, cast to null and are passed
                            // over, as are other currencies.
                            auto* coins = dynamic_cast<const CurrencyArgs*>(args.get());
                            if (coins && coins->currencyId == 0) {
                              spent_ += coins->changeAmount;
                            }
                          }),
      false);
  hub->eventManager->Register(
      EventTypes::CurrencyEarned,
      EventHandler::Keyed(this, kEarned,
                          [this](const engine::EventArgsPtr& args) {
                            auto* coins = dynamic_cast<const CurrencyArgs*>(args.get());
                            if (coins && coins->currencyId == 0) earned_ += coins->changeAmount;
                          }),
      false);
  hub->eventManager->Register(
      EventTypes::CarDelivered,
      EventHandler::Keyed(this, kDelivered, [this](const engine::EventArgsPtr&) { Claimed(); }),
      false);
}

// One delivery claimed: the saved count went one up, or back to 0 on reaching the target.
void GameInvariants::Claimed() {
  ++claimed_;
  lastClaim_ = world_.clocks().time;
  // The default of -1 keeps a missing key from passing for a count that went back to 0.
  const int saved = engine::PlayerPrefs::GetInt("Delivery", -1);
  // With a target of 3 the saved count runs 0, 1, 2, 0. The target used is the one from before
  // this claim, since it is read anew only at the end.
  const int expected = savedDelivery_ + 1 >= target_ ? 0 : savedDelivery_ + 1;
  if (saved != expected) {
    eventFaults_.push_back("delivery " + std::to_string(claimed_) + " saved \"Delivery\" " +
                           std::to_string(saved) + " after " + std::to_string(savedDelivery_) +
                           " with a target of " + std::to_string(target_));
  }
  savedDelivery_ = saved;
  if (auto* deliveries = world_.FindObjectOfType<DeliveryController>()) {
    target_ = deliveries->Target();
  }
}

bool GameInvariants::Settled() const {
  // Each claim starts the wait again: after one at 100 s the game is settled from 106 s. The
  // initial lastClaim_ lies so far back that a game without claims counts as settled.
  return world_.clocks().time - lastClaim_ >= kSettleSeconds;
}

std::vector<std::string> GameInvariants::Check() {
  std::vector<std::string> faults;
  faults.swap(eventFaults_);
  // Must come before the wallet and delivery checks, which rely on an up to date droveOff_.
  CountGoneCars(faults);
  CheckWallet(faults);
  CheckCells(faults);
  CheckDeliveries(faults);
  CheckBounds(faults);
  return faults;
}

// A car that is gone must have ridden a ferry: that is the only way out of the level.
void GameInvariants::CountGoneCars(std::vector<std::string>& faults) {
  std::vector<ShipController*> ferries = world_.FindObjectsOfType<ShipController>(true);
  for (LineFollower* car : world_.FindObjectsOfType<LineFollower>(true)) {
    WatchedCar& watched = cars_[car->gameObject()->id()];
    watched.object = car->gameObject();
    for (ShipController* ferry : ferries) {
      // Once set, aboard stays set, as the ferry's list can't be asked about a car that is gone. A
      // Check has to run while the car is on board, or its leaving is reported as a fault.
      for (const auto& aboard : ferry->Vehicles) watched.aboard |= aboard == car->gameObject();
    }
  }
  for (auto it = cars_.begin(); it != cars_.end();) {
    // The handle turns false when its object is gone, so each lost car is counted once and then
    // erased.
    if (it->second.object) {
      ++it;
      continue;
    }
    if (it->second.aboard) {
      ++droveOff_;
    } else {
      faults.push_back("car " + std::to_string(it->first) + " is gone without riding a ferry");
    }
    it = cars_.erase(it);
  }
}

void GameInvariants::CheckWallet(std::vector<std::string>& faults) {
  const int balance = Balance(world_);
  if (balance < 0) faults.push_back("negative balance " + std::to_string(balance));
  // The balance is the default, so a currency not saved yet is no fault.
  const int saved = engine::PlayerPrefs::GetInt("Currency0", balance);
  if (saved != balance) {
    faults.push_back("balance " + std::to_string(balance) + " but \"Currency0\" saved " +
                     std::to_string(saved));
  }
  // Starting from 50, with 20 earned and 30 spent, the balance must be 40.
  if (balance != startBalance_ + earned_ - spent_) {
    faults.push_back("balance " + std::to_string(balance) + " after " + std::to_string(earned_) +
                     " earned and " + std::to_string(spent_) + " spent from " +
                     std::to_string(startBalance_));
  }
  // Coins may come later than their claim but never ahead of it: two claims allow at most 20.
  // Equality with the cars that drove off is asked for only once settled.
  if (earned_ > kReward * claimed_) {
    faults.push_back(std::to_string(earned_) + " coins earned for " + std::to_string(claimed_) +
                     " deliveries");
  }
  if (Settled() && earned_ != kReward * droveOff_) {
    faults.push_back(std::to_string(earned_) + " coins earned once settled, but " +
                     std::to_string(droveOff_) + " cars drove off");
  }
}

// Each filled cell has one holder, standing over it; each holder's cells are all filled.
void GameInvariants::CheckCells(std::vector<std::string>& faults) {
  std::map<const Grid*, int> holders;
  for (LineFollower* car : world_.FindObjectsOfType<LineFollower>(true)) {
    for (const engine::Handle<Grid>& cell : car->filledCells()) {
      if (!cell) {
        faults.push_back(car->name() + " holds a deck cell that is gone");
        continue;
      }
      ++holders[cell.get()];
      if (!cell->isFilled()) faults.push_back(car->name() + " holds a free deck cell");
    }
    // A car still moving has its cells counted above, but its position isn't compared with them
    // yet.
    if (car->filledCells().empty() || !Standing(*car) || !car->HaloMover) continue;
    for (const auto& square : car->HaloMover->squaresArray) {
      if (!square) continue;
      const engine::Vector3 at = square->transform()->position();
      bool over = false;
      // Each footprint square needs just one of the car's own cells beneath it.
      for (const engine::Handle<Grid>& cell : car->filledCells()) over |= cell && Over(*cell, at);
      if (!over) faults.push_back(car->name() + " parked off its cells at " + Where(at));
    }
  }
  for (Grid* cell : world_.FindObjectsOfType<Grid>(true)) {
    // Looks before indexing, so free cells add no entries to the map. A filled cell with no holder
    // is as wrong as one with two.
    const int held = holders.count(cell) ? holders[cell] : 0;
    if (cell->isFilled() && held != 1) {
      faults.push_back("filled deck cell at " + Where(cell->transform()->position()) + " held by " +
                       std::to_string(held) + " cars");
    }
  }
}

void GameInvariants::CheckDeliveries(std::vector<std::string>& faults) {
  auto* deliveries = world_.FindObjectOfType<DeliveryController>();
  if (!deliveries) {
    faults.push_back("no delivery count in the level");
    return;
  }
  const int saved = engine::PlayerPrefs::GetInt("Delivery", 0);
  if (saved != deliveries->counter || saved < 0 || saved >= deliveries->Target()) {
    faults.push_back("\"Delivery\" saved " + std::to_string(saved) + ", counted " +
                     std::to_string(deliveries->counter) + ", target " +
                     std::to_string(deliveries->Target()));
  }
  // Claims may run ahead of the cars until settled, but a car driving off without a claim is a
  // fault at any time.
  if (claimed_ < droveOff_ || (Settled() && claimed_ != droveOff_)) {
    faults.push_back(std::to_string(claimed_) + " deliveries claimed, " +
                     std::to_string(droveOff_) + " cars drove off");
  }
}

void GameInvariants::CheckBounds(std::vector<std::string>& faults) {
  auto outside = [&](engine::Component& part, const char* what) {
    if (!part.gameObject()->activeInHierarchy()) return;
    const engine::Vector3 at = part.transform()->position();
    // Tests the object's position alone, so its body may reach past the edge.
    if (!bounds_.Contains(at)) {
      faults.push_back(std::string(what) + " " + part.name() + " outside the level at " +
                       Where(at));
    }
  };
  for (LineFollower* car : world_.FindObjectsOfType<LineFollower>()) outside(*car, "car");
  for (ShipController* ferry : world_.FindObjectsOfType<ShipController>()) {
    outside(*ferry, "ferry");
  }
}

}  // namespace soak
