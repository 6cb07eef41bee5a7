#include "gameplay/ferries/BuyShipPanel.h"

void BuyShipPanel::OnEnable() {}

void BuyShipPanel::BuyShip() {}
