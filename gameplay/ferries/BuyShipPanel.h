#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/services/UpgradeItemData.h"

// The HUD panel that sells a small ferry for a port that has none.
class BuyShipPanel : public engine::Component {
 public:
  // Shows the price and whether the balance covers it.
  void OnEnable() override;
  // The buy button: spends the price and raises BuyShip for the port.
  void BuyShip();

  int Index = 0;  // nothing reads it
  engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData> shipBuyData;  // ferry prices
  engine::Handle<engine::Text> priceText;    // the price label
  engine::Handle<engine::Button> buyButton;  // the buy button
  std::string ActivePort;                    // the name of the port the ferry is for

  // The price shown when the panel was enabled.
  int price() const { return price_; }

 private:
  int price_ = 0;
};
