/*
 * A plain value carrier that EventRunner fills and the bus hands to the handlers.
 */
#pragma once

#include <cstdint>

#include "engine/core/EventArgs.h"

namespace Vandrel::Managers::Events {

// Payload of CurrencyEarned and CurrencySpent.
class CurrencyArgs : public engine::EventArgs {
 public:
  CurrencyArgs(int currencyId, int changeAmount, bool addIncrementally)
      : currencyId(currencyId), changeAmount(changeAmount), addIncrementally(addIncrementally) {}
  std::int32_t currencyId;
  // EventRunner passes the amount unchanged for earning and spending alike, so the event tells the
  // direction.
  std::int32_t changeAmount;
  bool addIncrementally;
};

}  // namespace Vandrel::Managers::Events
