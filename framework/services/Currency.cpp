/*
 * Keeps one balance in memory and writes it to the preferences after every change. Initialize
 * comes first, because the saved key is built from the id it sets.
 */
#include "framework/services/Currency.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

namespace Vandrel::Managers::Currencies {

void Currency::Initialize(int cId) {
  currencyId = cId;
  // A resetting currency returns before the load below, so its saved balance is not read back
  // here.
  if (resetOnLevelChange) {
    Events::EventManager* bus = MainManager::Bus("Currency.Initialize");
    if (bus) {
      // Passing owner ties the handler, which captures this, to the life of the wallet asset.
      bus->Register(EventTypes::LevelLoaded,
                    Events::EventHandler::Keyed(
                        this, 0, [this](const engine::EventArgsPtr& r) { Reset(r); }, owner),
                    false);
    }
    return;
  }
  currencyAmount = engine::PlayerPrefs::GetInt(Key(), 0);
}

void Currency::Earn(int earningsAmount) {
  currencyAmount += earningsAmount;
  SetPlayerPref();
}

void Currency::Spend(int spentAmount) {
  currencyAmount -= spentAmount;
  SetPlayerPref();
}

void Currency::SetPlayerPref() {
  engine::PlayerPrefs::SetInt(Key(), currencyAmount);
}

void Currency::Reset(const engine::EventArgsPtr&) {
  engine::PlayerPrefs::SetInt(Key(), 0);
  currencyAmount = 0;
}

}  // namespace Vandrel::Managers::Currencies
