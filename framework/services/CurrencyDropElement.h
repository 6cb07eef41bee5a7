#pragma once

#include <cstdint>

// The kinds of currency pickup; a kind's value is the index of the pickup's child it shows.
enum class CurrencyDropElement : std::int32_t {
  Dollar = 0,
  Diamond = 1,
  Coin = 2,
};
