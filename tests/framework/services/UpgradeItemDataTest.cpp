/*
 * Checks the buying rules of an upgrade item: how its price grows, what is taken from the wallet,
 * how its level turns into a value and what is saved. The fixture fills in an item in code,
 * initialises it and counts the spend events. Most tests then set the balance, call Upgrade and
 * compare level, price and wallet. The last test loads items from content files instead, to check
 * the rule applied at load.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "framework/events/EventHandler.h"
#include "framework/services/UpgradeItemData.h"
#include "gameplay/GameTypes.h"

namespace Vandrel::Testing {
namespace {

using KT::GameMechanics::IncrementalIdle::UpgradeItemData;

class UpgradeItemDataTest : public HubFixture {
 protected:
  // The curve, limits and prices are set before Initialize, which works out the item's value from
  // them; a test that changes the curve or the last level calls it again.
  UpgradeItemDataTest() {
    hub->Initialize();
    item.name = "Port";
    item.valueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    item.minValue = 10;
    item.maxValue = 20;
    item.maxLevel = 4;
    item.startPrice = 100;
    item.costPerUpdate = 50;
    item.coefficient = 1.5f;
    item.fixedNumber = 2;
    item.Initialize();
    bus().Register(
        EventTypes::CurrencySpent,
        Managers::Events::EventHandler::Keyed(this, 0, [this](const auto&) { ++spends; }), false);
  }
  int& balance() { return wallet->currencies[0].currencyAmount; }

  UpgradeItemData item;
  int spends = 0;
};

TEST_F(UpgradeItemDataTest, PriceGrowsByTheRoundedRuleAndEachLevelIsSaved) {
  balance() = 1000;
  // The steps are 38, 75 and 112: 1, 2 and 3 times 50 * 1.5 / 2 give 37.5, 75 and 112.5, with
  // halves rounded to the even number.
  const float prices[] = {100, 138, 213, 325};
  for (int level = 0; level < 3; ++level) {
    EXPECT_FLOAT_EQ(item.currentPrice, prices[level]);
    ASSERT_TRUE(item.Upgrade());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Portlvl"), level + 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("PortPrice"), prices[level + 1]);
  }
  EXPECT_EQ(balance(), 1000 - 100 - 138 - 213);
  EXPECT_FLOAT_EQ(item.value, 17.5f);  // level 3 of 4 on a linear curve from 10 to 20
}

TEST_F(UpgradeItemDataTest, BalanceEqualToThePriceBuysAndTheLastLevelRefusesSilently) {
  balance() = 100;
  EXPECT_TRUE(item.Upgrade());
  EXPECT_EQ(balance(), 0);
  item.currentLevel = item.maxLevel;
  balance() = 10000;
  // The purchase above raised the event too, so the count starts afresh before the refusal is
  // checked.
  spends = 0;
  EXPECT_FALSE(item.Upgrade());
  EXPECT_EQ(spends, 0);
  item.currentLevel = item.maxLevel + 2;  // written above the last level by a caller
  EXPECT_FALSE(item.Upgrade());
}

TEST_F(UpgradeItemDataTest, FractionalPriceIsAskedAndSpentAsItsWholePart) {
  item.currentPrice = 137.5f;
  balance() = 136;
  EXPECT_FALSE(item.Upgrade());  // 137 is above 136
  balance() = 137;
  EXPECT_TRUE(item.Upgrade());  // 137.5 is shown, asked and spent as 137
  EXPECT_EQ(balance(), 0);
  // Only the growth is rounded, not the sum, so the price keeps its fraction: 137.5 + 38 = 175.5.
  EXPECT_FLOAT_EQ(item.currentPrice, 137.5f + 38);
  item.currentPrice = 137.9f;
  balance() = 138;
  EXPECT_TRUE(item.Upgrade());
  // 137 of the 138 is spent; rounding 137.9 up would leave 0.
  EXPECT_EQ(balance(), 1);
}

TEST_F(UpgradeItemDataTest, CurveOutsideZeroToOneIsClamped) {
  struct Case {
    float weight, expected;
  };
  // Unclamped, the weights -0.5 and 1.7 would give 5 and 27 on the range from 10 to 20.
  for (Case c : {Case{-0.5f, 10}, Case{1.7f, 20}, Case{0.5f, 15}}) {
    item.valueCurve = engine::AnimationCurve::Constant(0, 1, c.weight);
    item.Initialize();
    EXPECT_FLOAT_EQ(item.value, c.expected) << c.weight;
  }
}

TEST_F(UpgradeItemDataTest, ResetDataTakesEffectAtTheNextInitialize) {
  balance() = 1000;
  item.Upgrade();
  item.Upgrade();
  item.ResetData();
  // The reset leaves the level in memory at 2; the Initialize below brings back level 0 and the
  // start price.
  EXPECT_EQ(item.currentLevel, 2);
  item.Initialize();
  EXPECT_EQ(item.currentLevel, 0);
  EXPECT_FLOAT_EQ(item.currentPrice, 100);
}

TEST_F(UpgradeItemDataTest, ZeroMaxLevelAndZeroFixedNumberStayFinite) {
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  item.maxLevel = 0;
  item.Initialize();
  // With no levels the progression is 0 instead of a division by zero, so the value rests at its
  // minimum of 10.
  EXPECT_FLOAT_EQ(item.Progression(), 0);
  EXPECT_FLOAT_EQ(item.value, 10);
  item.maxLevel = 4;
  item.fixedNumber = 0;
  balance() = 1000;
  EXPECT_TRUE(item.Upgrade());
  // The purchase goes through, but growth that is not a number is dropped and the price stays as
  // it was.
  EXPECT_FLOAT_EQ(item.currentPrice, 100);
  EXPECT_TRUE(log.Contains("price growth is not a number"));
  engine::Debug::SetStderr(true);
}

TEST(UpgradeItemContentTest, AnItemWithFixedNumberZeroIsRejectedAtLoad) {
  RegisterGameTypes();
  engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/upgrades");
  engine::World world;
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  EXPECT_EQ(engine::Assets::Load<UpgradeItemData>("data/NoFixedNumber.asset.json"), nullptr);
  EXPECT_TRUE(log.Contains("NoFixedNumber.asset.json"));
  EXPECT_TRUE(log.Contains("fixedNumber must not be 0"));
  // The neighbouring item loads from the same root, so the null above comes from the fixedNumber
  // rule and not from a wrong path.
  UpgradeItemData* port = engine::Assets::Load<UpgradeItemData>("data/Port.asset.json");
  ASSERT_NE(port, nullptr);
  EXPECT_FLOAT_EQ(port->fixedNumber, 2);
  engine::Debug::SetStderr(true);
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
}

}  // namespace
}  // namespace Vandrel::Testing
