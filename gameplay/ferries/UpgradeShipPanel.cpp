#include "gameplay/ferries/UpgradeShipPanel.h"

#include "gameplay/ferries/PortController.h"

void UpgradeShipPanel::OnEnable() {}

void UpgradeShipPanel::UpgradeShip() {}
