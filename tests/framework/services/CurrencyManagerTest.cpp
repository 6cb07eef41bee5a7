/*
 * Drives the wallet through bus events and checks both the balances in memory and the integers
 * saved under "Currency0" and "Currency1". Saved values and reset flags are put in place before
 * hub->Initialize(), because start-up is when a balance is read back. The tests then raise earn,
 * spend or level events and compare the wallet with PlayerPrefs, so a change that reaches only one
 * of the two fails.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::Testing {
namespace {

using Managers::Events::EventHandler;
using Managers::Events::EventRunner;

class CurrencyManagerTest : public HubFixture {
 protected:
  CurrencyManagerTest() : HubFixture(2) {}
};

TEST_F(CurrencyManagerTest, FirstRunStartsAtZeroAndSavesEveryChange) {
  hub->Initialize();
  EXPECT_EQ(wallet->currencies[0].currencyAmount, 0);
  EventRunner::EarnCurrency(0, 10, false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Currency0"), 10);
  EXPECT_TRUE(EventRunner::SpendCurrency(0, 10, false));
  // The default of -1 tells a saved zero apart from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Currency0", -1), 0);
}

TEST_F(CurrencyManagerTest, BalanceIsReadBackAtStartUpAndOnlyTheNamedCurrencyChanges) {
  engine::PlayerPrefs::SetInt("Currency0", 70);
  engine::PlayerPrefs::SetInt("Currency1", 5);
  hub->Initialize();
  EventRunner::EarnCurrency(1, 3, false);
  EXPECT_EQ(wallet->currencies[0].currencyAmount, 70);
  EXPECT_EQ(wallet->currencies[1].currencyAmount, 8);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Currency0"), 70);
  EXPECT_EQ(wallet->currencies[1].CurrencyId(), 1);
}

TEST_F(CurrencyManagerTest, ResettingCurrencyIgnoresItsSavedValueAndClearsOnEveryLevelLoad) {
  engine::PlayerPrefs::SetInt("Currency1", 40);
  wallet->currencies[1].resetOnLevelChange = true;
  wallet->currencies[1].currencyAmount = 3;  // authored value is kept at start-up
  hub->Initialize();
  EXPECT_EQ(wallet->currencies[1].currencyAmount, 3);
  EventRunner::EarnCurrency(0, 10, false);
  EventRunner::EarnCurrency(1, 10, false);
  // By now currency 1 holds 3 + 10 = 13. The level load zeroes and saves it, while currency 0,
  // whose flag was not set here, keeps its 10.
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_EQ(wallet->currencies[1].currencyAmount, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Currency1", -1), 0);
  EXPECT_EQ(wallet->currencies[0].currencyAmount, 10);
}

TEST_F(CurrencyManagerTest, WalletHandlersRunBeforeLaterListeners) {
  hub->Initialize();
  int seen = -1;
  // Registered after start-up, so the wallet's own handler is already on the bus. Reading 25 here,
  // not 0, shows that the wallet ran first.
  bus().Register(EventTypes::CurrencyEarned,
                 EventHandler::Keyed(
                     this, 0, [&](const auto&) { seen = wallet->currencies[0].currencyAmount; }),
                 false);
  EventRunner::EarnCurrency(0, 25, false);
  EXPECT_EQ(seen, 25);
}

TEST_F(CurrencyManagerTest, EventForAnUnknownCurrencyOrWithoutPayloadIsLoggedAndIgnored) {
  hub->Initialize();
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  EventRunner::EarnCurrency(7, 10, false);
  bus().InvokeEvent(EventTypes::CurrencySpent, nullptr);
  EXPECT_TRUE(log.Contains("no currency with id 7"));
  EXPECT_TRUE(log.Contains("carries no CurrencyArgs"));
  EXPECT_EQ(wallet->currencies[0].currencyAmount, 0);
  engine::Debug::SetStderr(true);
}

}  // namespace
}  // namespace Vandrel::Testing
