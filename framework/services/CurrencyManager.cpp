/*
 * Turns currency events into balance changes. Initialize hooks EarnMoney and SpendMoney to the bus
 * and prepares the currencies; after that each handler casts the event's record to CurrencyArgs,
 * looks up its id with Find and passes the amount to Earn or Spend. A wrong payload or an unknown
 * id is logged and changes no balance.
 */
#include "framework/services/CurrencyManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"

namespace Vandrel::Managers {
namespace {

Events::CurrencyArgs* AsCurrencyArgs(const engine::EventArgsPtr& record, const char* handler) {
  auto* args = dynamic_cast<Events::CurrencyArgs*>(record.get());
  // A null record ends up here too, since dynamic_cast of a null pointer gives null.
  if (!args) engine::Debug::Log(std::string(handler) + ": the event carries no CurrencyArgs");
  return args;
}

}  // namespace

void CurrencyManager::Initialize() {
  EventManager* bus = MainManager::Bus("CurrencyManager.Initialize");
  if (bus) {
    bus->Register(EventTypes::CurrencyEarned,
                  Events::EventHandler::Of(this, &CurrencyManager::EarnMoney), false);
    bus->Register(EventTypes::CurrencySpent,
                  Events::EventHandler::Of(this, &CurrencyManager::SpendMoney), false);
  }
  // Runs even when there is no bus, so the currencies are still set up. Each one is told its
  // index, which is the id that events use.
  for (size_t i = 0; i < currencies.size(); ++i) {
    currencies[i].owner = life();
    currencies[i].Initialize(static_cast<int>(i));
  }
}

Currencies::Currency* CurrencyManager::Find(int currencyId, const char* caller) {
  // With three currencies, ids 0 to 2 pass, while -1 and 3 are refused.
  if (currencyId < 0 || currencyId >= static_cast<int>(currencies.size())) {
    engine::Debug::Log(std::string(caller) + ": no currency with id " + std::to_string(currencyId));
    return nullptr;
  }
  return &currencies[currencyId];
}

void CurrencyManager::EarnMoney(const engine::EventArgsPtr& record) {
  Events::CurrencyArgs* args = AsCurrencyArgs(record, "CurrencyManager.EarnMoney");
  if (!args) return;
  if (Currencies::Currency* currency = Find(args->currencyId, "CurrencyManager.EarnMoney")) {
    currency->Earn(args->changeAmount);
  }
}

void CurrencyManager::SpendMoney(const engine::EventArgsPtr& record) {
  Events::CurrencyArgs* args = AsCurrencyArgs(record, "CurrencyManager.SpendMoney");
  if (!args) return;
  if (Currencies::Currency* currency = Find(args->currencyId, "CurrencyManager.SpendMoney")) {
    currency->Spend(args->changeAmount);
  }
}

}  // namespace Vandrel::Managers
