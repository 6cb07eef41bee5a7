#include "gameplay/ferries/FleetController.h"

#include "gameplay/ferries/PortController.h"

void FleetController::Start() {}

void FleetController::ShipBuyed(const engine::EventArgsPtr& args) {}

void FleetController::OpenShipPanel(const std::string& name) {}
