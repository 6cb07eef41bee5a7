/*
 * Uses one flag to let whichever of Credit and PassOn comes first decide what happens to the
 * reward.
 */
#include "framework/services/CurrencyReward.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::Managers {

CurrencyReward::CurrencyReward(int amount, int currencyId)
    : amount_(amount), currencyId_(currencyId), hub_(MainManager::Instance()) {}

void CurrencyReward::Credit() {
  if (settled_) return;
  // Set before the raise, so a listener that leads back to Credit cannot raise the event again.
  settled_ = true;
  if (hub_) Events::EventRunner::EarnCurrency(currencyId_, amount_, false);
}

void CurrencyReward::PassOn() {
  settled_ = true;
}

}  // namespace Vandrel::Managers
