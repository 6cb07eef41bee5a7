#pragma once

#include <functional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "framework/services/SavedKeys.h"

namespace KT::GameMechanics::IncrementalIdle {

// An item the player buys level by level: its level and the price of the next level are
// saved under `name` + "lvl" and `name` + "Price"; `value` follows `valueCurve` from
// minValue to maxValue as the level rises. Buying spends the price from currency 0.
class UpgradeItemData : public engine::Asset {
 public:
  // Loads level and price from the saved preferences and recomputes `value`; saves nothing.
  void Initialize();
  // Buys the next level: false when CanBuy does not hold for the balance of currency 0
  // (then nothing changes and no event is raised).
  bool Upgrade();
  // Saves the present currentLevel (callers set it first).
  void SetLevel();
  // Saves level 0 and startPrice; the fields in memory wait for the next Initialize.
  void ResetData();

  // The price of the next level truncated toward zero, as shown, asked and spent.
  int CurrentPrice() const { return static_cast<int>(currentPrice); }
  // Whether a balance buys the next level: below the last level and CurrentPrice() at most
  // the balance (a price of 137.5 is shown as 137, so a balance of 137 buys it).
  bool CanBuy(int balance) const { return !AtLastLevel() && CurrentPrice() <= balance; }
  // currentLevel / maxLevel clamped to 0..1; 0 when maxLevel is 0.
  float Progression() const;
  // True once currentLevel has reached maxLevel.
  bool AtLastLevel() const { return currentLevel >= maxLevel; }
  // The saved-preference keys of the level and the price.
  std::string LevelKey() const { return Vandrel::SavedKeys::UpgradeLevel(name); }
  std::string PriceKey() const { return Vandrel::SavedKeys::UpgradePrice(name); }

  std::string name;  // prefix of the saved keys (not the asset's own name)
  float value = 0;
  engine::AnimationCurve valueCurve;
  float minValue = 0;
  float maxValue = 0;
  int currentLevel = 0;
  int maxLevel = 0;
  float startPrice = 0;
  float costPerUpdate = 0;
  float coefficient = 0;
  float fixedNumber = 0;
  float currentPrice = 0;
  std::function<void()> OnLevelUp;

 private:
  void UpdateValue();
  // The rounded price growth for the current level.
  int PriceGrowth() const;
};

}  // namespace KT::GameMechanics::IncrementalIdle
