#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"

class PortController;

// Knows every port and spawns a bought ferry at its port.
class FleetController : public engine::Component {
 public:
  // Registers ShipBuyed for the level.
  void Start() override;
  // BuyShip: spawns a small ferry at Ports[index].
  void ShipBuyed(const engine::EventArgsPtr& args);
  // A port's buy-ferry button: opens the HUD's ferry panel for the named port.
  void OpenShipPanel(const std::string& name);

  std::vector<engine::Handle<PortController>> Ports;  // "Port 1" .. "Port 6", in order
};
