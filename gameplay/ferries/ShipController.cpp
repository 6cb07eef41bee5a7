#include "gameplay/ferries/ShipController.h"

#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipData.h"

void ShipController::Start() {}

void ShipController::OnDestroy() {}

void ShipController::Update() {}

void ShipController::OnTriggerEnter(engine::Collider* other) {}

void ShipController::OnTriggerExit(engine::Collider* other) {}

void ShipController::ZoomIn(const engine::EventArgsPtr& args) {}

void ShipController::ZoomOut(const engine::EventArgsPtr& args) {}

void ShipController::Docked() {}

void ShipController::UnDocked() {}

void ShipController::ReArrangeCars() {}

void ShipController::ZoomOutToMap() {}

void ShipController::ChangeShipStates(::ShipStates state) {}

void ShipController::OpenGates() {}

void ShipController::CloseGates() {}

void ShipController::OpenPanel() {}

int ShipController::Compare(engine::GameObject* a, engine::GameObject* b) const {
  return 0;
}

void ShipController::ChangeSide() {}

void ShipController::OpenPopUp() {}

void ShipController::ClosePopUp() {}

bool ShipController::IsEmpty() const {
  return Vehicles.empty();
}

void ShipController::MoveCarsToExit() {}
