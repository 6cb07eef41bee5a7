#include "gameplay/ferries/Purchase.h"

#include "engine/core/Mathf.h"
#include "framework/core/MainManager.h"

int Purchase::Balance() {
  auto* hub = Vandrel::Managers::MainManager::Instance();
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies[0].currencyAmount;
}

int Purchase::PriceOf(
    const engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData>& item) {
  return item ? engine::Mathf::RoundToInt(item->value) : 0;
}
