#pragma once

#include "engine/core/Handle.h"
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
};
