/*
 * Checks both bounds before indexing the name table, so 3 gives "Agnry" and 9 gives "9".
 */
#include "framework/services/PoolID.h"

std::string PoolIdText(PoolID id) {
  const auto value = static_cast<std::int32_t>(id);
  if (value >= 0 && value < static_cast<std::int32_t>(kPoolIdNames.size())) {
    return std::string(kPoolIdNames[value]);
  }
  return std::to_string(value);
}
