#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class ShipController;

// The last leg of a car's road: off the ferry's deck to the port's way-out line, the
// reward and the delivery count there, then on to the port's exit, where it vanishes.
class CarMover : public engine::Component {
 public:
  // Leaves the deck: frees the car's cells and, after `delay`, drives to `pos`, then on to
  // `finalPos`.
  void MoveToShipExit(float delay, const engine::Vector3& pos, const engine::Vector3& finalPos);
  // At the way-out: happy emoji, counted off the ferry, reward of 10, delivery; then drives
  // to `pos` and is destroyed.
  void MoveToExit(const engine::Vector3& pos);

  engine::Handle<ShipController> ActiveShip;  // the ferry the car is leaving
};
