#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace soak {

// What must hold in the running level whatever the player does, checked from the game's
// objects: the wallet never goes negative; every filled deck cell is held by exactly one
// parked car standing over it, and every parked car's cells are filled and under it; the
// saved "Delivery" count and the coins follow the cars that drove off the ferries; no car
// or ferry leaves the level. It watches the event bus for coins spent and deliveries
// claimed, and the cars for the ones that left a ferry and are gone.
class GameInvariants {
 public:
  // Starts watching the level the world has loaded: its bounds, the balance, the bus.
  explicit GameInvariants(engine::World& world);
  ~GameInvariants();
  GameInvariants(const GameInvariants&) = delete;
  GameInvariants& operator=(const GameInvariants&) = delete;

  // Every broken rule, one line each; empty when the game is sound.
  std::vector<std::string> Check();

  int carsDelivered() const { return droveOff_; }
  int deliveriesClaimed() const { return claimed_; }
  int coinsSpent() const { return spent_; }
  const engine::Bounds& levelBounds() const { return bounds_; }

 private:
  struct WatchedCar {
    engine::Handle<engine::GameObject> object;
    bool aboard = false;  // has been on a ferry's deck
  };

  void Watch();
  void CountGoneCars(std::vector<std::string>& faults);
  void CheckWallet(std::vector<std::string>& faults);
  void CheckCells(std::vector<std::string>& faults);
  void CheckDeliveries(std::vector<std::string>& faults);
  void CheckBounds(std::vector<std::string>& faults);
  void Claimed();
  bool Settled() const;

  engine::World& world_;
  engine::Bounds bounds_;
  int startBalance_ = 0;
  int spent_ = 0;
  int earned_ = 0;           // coins of currency 0 credited
  int claimed_ = 0;          // CarDelivered raised
  int droveOff_ = 0;         // cars gone after riding a ferry
  double lastClaim_ = -1e9;  // game time of the last CarDelivered
  int savedDelivery_ = 0;    // "Delivery" before the last CarDelivered
  int target_ = 1;           // the delivery target before the last CarDelivered
  std::vector<std::string> eventFaults_;
  std::map<std::uint64_t, WatchedCar> cars_;
};

}  // namespace soak
