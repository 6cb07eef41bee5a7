#pragma once

#include <string>

// The keys of the player's saved preferences that the framework reads and writes, each
// spelled exactly as it is saved (a constant's name is its key). Saved games depend on these
// spellings: never change one.
namespace Vandrel::SavedKeys {

// The level counter: levels won so far (int, 0 before the first win).
inline constexpr const char Level[] = "Level";
// The play order of the levels, as JSON: {"levels":[0,1,2]}.
inline constexpr const char LevelList[] = "LevelList";
// The tutorial counters: zoom-outs of a started game, and whether the ferry hint was shown.
inline constexpr const char RouteTut[] = "RouteTut";
inline constexpr const char FerryTut[] = "FerryTut";
// The player's three switches (1 on, 0 off; on when nothing is saved).
inline constexpr const char SoundFxState[] = "SoundFxState";
inline constexpr const char MusicState[] = "MusicState";
inline constexpr const char VibrationState[] = "VibrationState";

// The balance of the currency with this id: "Currency" + id ("Currency0").
inline std::string Currency(int currencyId) {
  return "Currency" + std::to_string(currencyId);
}
// The level and the next price of an upgrade item: its name + "lvl" and its name + "Price".
inline std::string UpgradeLevel(const std::string& itemName) {
  return itemName + "lvl";
}
inline std::string UpgradePrice(const std::string& itemName) {
  return itemName + "Price";
}

}  // namespace Vandrel::SavedKeys
