#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/services/UpgradeItemData.h"

// The HUD purchase panel of one port.
class BuyPanel : public engine::Component {
 public:
  // Shows the price and whether the balance covers it.
  void OnEnable() override;
  // The buy button: saves the purchase, spends the price and raises UnlockPort.
  void Unlock();

  int Index = 0;                                                                 // the port number
  engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData> portData;  // port prices
  engine::Handle<engine::Text> priceText;                                        // the price label
  engine::Handle<engine::Button> buyButton;                                      // the buy button

  // The price shown when the panel was enabled.
  int price() const { return price_; }

 private:
  int price_ = 0;
};
