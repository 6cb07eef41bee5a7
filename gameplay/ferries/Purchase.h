#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/services/UpgradeItemData.h"

// What the purchase panels share: the balance they test and the whole price they show.
class Purchase {
 public:
  Purchase() = delete;

  // The balance of currency 0, or 0 when there is no wallet.
  static int Balance();
  // An item's value as a whole price, halves to the even neighbour; 0 without an item.
  static int PriceOf(
      const engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData>& item);
  // Shows `price` followed by " $" and lets the buy button be pressed when the balance covers it.
  static void Show(int price, const engine::Handle<engine::Text>& priceText,
                   const engine::Handle<engine::Button>& buyButton);
};
