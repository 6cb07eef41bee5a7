#include "gameplay/ferries/PortController.h"

#include "gameplay/ferries/ShipController.h"

void PortController::OnSceneLoadComplete() {}

void PortController::OnTriggerEnter(engine::Collider* other) {}

void PortController::OnTriggerExit(engine::Collider* other) {}

void PortController::SpawnShip() {}

void PortController::SpawnBigShip() {}

void PortController::OpenBuyPanel(const engine::EventArgsPtr& args) {}

void PortController::Close(const engine::EventArgsPtr& args) {}

void PortController::EmptyShip() {}
