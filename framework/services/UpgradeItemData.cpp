/*
 * Runs the level, price and value of an upgrade bought from currency 0. Initialize has to come
 * before Upgrade, which otherwise works from whatever the fields hold. Upgrade makes its checks
 * first, then spends, raises the level, and derives the value and the next price from that new
 * level.
 */
#include "framework/services/UpgradeItemData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"

namespace KT::GameMechanics::IncrementalIdle {
namespace {

// The balance of currency 0, or nothing when there is no wallet.
bool BalanceOfCurrencyZero(int& balance) {
  auto* hub = Vandrel::Managers::MainManager::Instance();
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) {
    engine::Debug::Log("UpgradeItemData: there is no wallet with currency 0");
    return false;
  }
  balance = hub->currencyManager->currencies[0].currencyAmount;
  return true;
}

}  // namespace

float UpgradeItemData::Progression() const {
  if (maxLevel == 0) return 0;
  // The casts avoid integer division: level 3 of 4 gives 0.75, not 0.
  return std::clamp(static_cast<float>(currentLevel) / static_cast<float>(maxLevel), 0.0f, 1.0f);
}

void UpgradeItemData::UpdateValue() {
  float progress =
      maxLevel == 0 ? 0.0f : static_cast<float>(currentLevel) / static_cast<float>(maxLevel);
  // Clamping the weight keeps the value between the two bounds even if the curve overshoots. With
  // bounds 10 and 30, a weight of 0.25 gives 15.
  float weight = std::clamp(valueCurve.Evaluate(progress), 0.0f, 1.0f);
  value = minValue + (maxValue - minValue) * weight;
}

void UpgradeItemData::Initialize() {
  currentLevel = engine::PlayerPrefs::GetInt(LevelKey(), 0);
  currentPrice = engine::PlayerPrefs::GetFloat(PriceKey(), startPrice);
  UpdateValue();
}

int UpgradeItemData::PriceGrowth() const {
  // For example, 10 * 1.5 at level 3 with fixedNumber 4 is 45 / 4 = 11.25, which adds 11. A
  // fixedNumber of 0 gives infinity or NaN, caught below before it can reach the saved price.
  float growth = ((costPerUpdate * coefficient) * static_cast<float>(currentLevel)) / fixedNumber;
  if (!std::isfinite(growth)) {
    engine::Debug::Log("UpgradeItemData " + name + ": price growth is not a number (fixedNumber " +
                       std::to_string(fixedNumber) + "); the price stays");
    return 0;
  }
  return engine::Mathf::RoundToInt(growth);
}

bool UpgradeItemData::Upgrade() {
  if (AtLastLevel()) return false;
  int balance = 0;
  if (!BalanceOfCurrencyZero(balance) || !CanBuy(balance)) return false;
  // Spending comes before the price is raised, so the amount taken is the one CanBuy just checked.
  Vandrel::Managers::Events::EventRunner::SpendCurrency(0, CurrentPrice(), false);
  currentLevel += 1;
  engine::PlayerPrefs::SetInt(LevelKey(), currentLevel);
  UpdateValue();
  // The fraction survives in the stored price: 137.5 plus 11 becomes 148.5, shown as 148.
  currentPrice += static_cast<float>(PriceGrowth());
  engine::PlayerPrefs::SetFloat(PriceKey(), currentPrice);
  // The callback runs last, so its handler sees the new level, value and price.
  if (OnLevelUp) OnLevelUp();
  return true;
}

void UpgradeItemData::SetLevel() {
  engine::PlayerPrefs::SetInt(LevelKey(), currentLevel);
}

void UpgradeItemData::ResetData() {
  engine::PlayerPrefs::SetInt(LevelKey(), 0);
  engine::PlayerPrefs::SetFloat(PriceKey(), startPrice);
}

}  // namespace KT::GameMechanics::IncrementalIdle
