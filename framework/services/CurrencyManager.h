#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EventArgs.h"
#include "framework/services/Currency.h"

namespace Vandrel::Managers {

// The wallet: one Currency per id (its index). Balances change only through the
// CurrencyEarned and CurrencySpent events; the wallet registers for them right after the
// bus itself, so balances are saved before any other listener runs.
class CurrencyManager : public engine::Asset {
 public:
  // Registers EarnMoney and SpendMoney for the whole run, then initialises each currency.
  void Initialize();
  // CurrencyEarned: adds the payload's amount to its currency.
  void EarnMoney(const engine::EventArgsPtr& record);
  // CurrencySpent: takes the payload's amount from its currency.
  void SpendMoney(const engine::EventArgsPtr& record);
  // The currency with this id, or nullptr (with a log line naming the id) when there is none.
  Currencies::Currency* Find(int currencyId, const char* caller);

  std::vector<Currencies::Currency> currencies;
};

}  // namespace Vandrel::Managers
