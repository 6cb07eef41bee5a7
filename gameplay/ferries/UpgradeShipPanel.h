#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PortController;

// The HUD panel that replaces a docked small ferry with a big one.
class UpgradeShipPanel : public engine::Component {
 public:
  // Shows the price and whether the balance covers it.
  void OnEnable() override;
  // The buy button: spends the price and spawns the big ferry at the port.
  void UpgradeShip();

  int Price = 0;                              // the price of the big ferry
  engine::Handle<engine::Text> priceText;     // the price label
  engine::Handle<engine::Button> buyButton;   // the buy button
  engine::Handle<PortController> ActivePort;  // the port of the ferry to upgrade
};
