/*
 * Gives the purchase panels one shared reading of the balance, the rounded price and the buy
 * button's state.
 */
#include "gameplay/ferries/Purchase.h"

#include <string>

#include "engine/core/Mathf.h"
#include "framework/core/MainManager.h"

int Purchase::Balance() {
  auto* hub = Vandrel::Managers::MainManager::Instance();
  // Index 0 is read only after the list is known to hold an entry.
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies[0].currencyAmount;
}

int Purchase::PriceOf(
    const engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData>& item) {
  return item ? engine::Mathf::RoundToInt(item->value) : 0;
}

void Purchase::Show(int price, const engine::Handle<engine::Text>& priceText,
                    const engine::Handle<engine::Button>& buyButton) {
  if (priceText) priceText->SetText(std::to_string(price) + " $");
  // An exact match is enough: a balance of 100 buys at 100. The state is set when Show runs, so a
  // later balance change needs another call.
  if (buyButton) buyButton->SetInteractable(Balance() >= price);
}
