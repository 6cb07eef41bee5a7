#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EventArgs.h"
#include "engine/core/Object.h"
#include "framework/services/SavedKeys.h"

namespace engine {
class Sprite;
}

namespace Vandrel::Managers::Currencies {

// One currency of the wallet: its icon and sign for the HUD, the live balance and whether
// it returns to 0 at every level load. The balance is saved under "Currency" + its id.
class Currency {
 public:
  // Takes the id; a resetting currency listens to LevelLoaded, any other loads its balance.
  void Initialize(int cId);
  // Adds to the balance and saves it.
  void Earn(int earningsAmount);
  // Takes from the balance and saves it (affordability is checked by the raiser).
  void Spend(int spentAmount);
  // Writes the balance to the saved key.
  void SetPlayerPref();
  // Back to 0, saved.
  void Reset(const engine::EventArgsPtr& record);
  int CurrencyId() const { return currencyId; }
  // The saved-preference key of this currency.
  std::string Key() const { return SavedKeys::Currency(currencyId); }

  std::shared_ptr<engine::Sprite> currencyImage;
  std::string currencySign;
  std::int32_t currencyAmount = 0;
  bool resetOnLevelChange = false;
  std::int32_t currencyId = 0;

  // The wallet asset holding this record: its handlers never outlive it.
  std::shared_ptr<engine::ObjectLife> owner;
};

}  // namespace Vandrel::Managers::Currencies
