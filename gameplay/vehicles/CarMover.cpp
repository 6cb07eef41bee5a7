#include "gameplay/vehicles/CarMover.h"

#include "gameplay/ferries/ShipController.h"

void CarMover::MoveToShipExit(float delay, const engine::Vector3& pos,
                              const engine::Vector3& finalPos) {}

void CarMover::MoveToExit(const engine::Vector3& pos) {}
