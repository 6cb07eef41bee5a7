#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "framework/services/UpgradeItemData.h"

class PortButton;

// Narrows the map's offer to the button of the next port to buy.
class PortsControl : public engine::Component {
 public:
  // Registers Unlock for the level, reads the ports bought and opens them.
  void Start() override;
  // The debug key A: 100 of currency 0.
  void Update() override;
  // Opens every bought port, then narrows the offer.
  void OpenFromSave();
  // UnlockPort (or no payload): only the next port's button is shown.
  void Unlock(const engine::EventArgsPtr& args);

  engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData> portUpgrade;  // port prices
  std::vector<engine::Handle<PortButton>> portButtons;  // in the order ports are offered

 private:
  // How many of the map's ports are bought.
  int BoughtCount() const;
  // Logs each saved purchase of a port number that no button has.
  void ReportStrayPurchases() const;
};
