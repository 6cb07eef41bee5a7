#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The object pools, by value. The member names are data: a pool's declaration is found by
// the name of its member (`Agnry` for pool 3), so they are spelt exactly as declared.
enum class PoolID : std::int32_t {
  Currency = 0,
  CurrencyDropElement = 1,
  CurrencyText = 2,
  Agnry = 3,
  Agnry1 = 4,
  Agnry2 = 5,
  Happy = 6,
  Happy1 = 7,
  Happy2 = 8,
};

// The members' names, indexed by value.
inline constexpr std::array<std::string_view, 9> kPoolIdNames = {
    "Currency",     "CurrencyDropElement",
    "CurrencyText", "Agnry",
    "Agnry1",       "Agnry2",
    "Happy",        "Happy1",
    "Happy2",
};

// The text of a pool id: its member's name, or its decimal number when it is no member.
std::string PoolIdText(PoolID id);
