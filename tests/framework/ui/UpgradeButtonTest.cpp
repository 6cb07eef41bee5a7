#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/EventRunner.h"
#include "framework/ui/UpgradeButton.h"
#include "framework/ui/UpgradePanel.h"

namespace Vandrel::Testing {
namespace {

using GameMechanics::IncrementalIdle::UpgradePanel;
using KT::GameMechanics::IncrementalIdle::UpgradeButton;
using KT::GameMechanics::IncrementalIdle::UpgradeItemData;

class UpgradeButtonTest : public HubFixture {
 protected:
  UpgradeButtonTest() {
    hub->Initialize();
    item.name = "Ferry";
    item.maxLevel = 2;
    item.startPrice = 100;
    item.costPerUpdate = 50;
    item.coefficient = 1.5f;
    item.fixedNumber = 2;
    engine::GameObject* object = world.CreateObject("Button");
    group = object->AddComponent<engine::CanvasGroup>();
    button = object->AddComponent<UpgradeButton>();
    button->item = &item;
    button->inactiveAlpha = 0.4f;
    button->level = world.CreateObject("Level")->AddComponent<engine::Text>();
    button->price = world.CreateObject("Price")->AddComponent<engine::Text>();
    panel = world.CreateObject("Panel")->AddComponent<UpgradePanel>();
    panel->itemDatas.push_back(&item);
    panel->upgradeButtons.push_back(button);
  }
  int& balance() { return wallet->currencies[0].currencyAmount; }

  UpgradeItemData item;
  engine::CanvasGroup* group = nullptr;
  UpgradeButton* button = nullptr;
  UpgradePanel* panel = nullptr;
};

TEST_F(UpgradeButtonTest, ShowsLevelAndPriceAndGreysOutWhenTheItemCannotBeBought) {
  balance() = 99;
  panel->OnSceneLoadComplete();
  EXPECT_EQ(button->level->text(), "0");
  EXPECT_EQ(button->price->text(), "100");
  EXPECT_FALSE(group->interactable());
  EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
  // Earning does not refresh the button; the next spend or level load does.
  Managers::Events::EventRunner::EarnCurrency(0, 400, false);
  EXPECT_FALSE(group->interactable());
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_TRUE(group->interactable());
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UpgradeButtonTest, FractionalPriceAboveTheBalanceIsNotOfferedAsAffordable) {
  item.startPrice = 137.5f;
  balance() = 137;
  panel->OnSceneLoadComplete();
  EXPECT_EQ(button->price->text(), "137");
  EXPECT_FALSE(button->Affordable());
  EXPECT_FALSE(group->interactable());
}

TEST_F(UpgradeButtonTest, PressBuysAndAtTheLastLevelShowsMax) {
  balance() = 1000;
  panel->OnSceneLoadComplete();
  button->Upgrade();
  EXPECT_EQ(button->level->text(), "1");
  EXPECT_EQ(button->price->text(), "138");
  button->Upgrade();
  EXPECT_EQ(button->price->text(), "Max");
  EXPECT_FALSE(group->interactable());
  EXPECT_EQ(balance(), 1000 - 100 - 138);
  world.StepFrames(30);  // the punch ends exactly at rest
  EXPECT_EQ(button->transform()->localScale(), engine::Vector3::one());
}

TEST_F(UpgradeButtonTest, ReloadsRegisterOnceAndADestroyedButtonIsNeverRefreshed) {
  panel->OnSceneLoadComplete();
  panel->OnSceneLoadComplete();
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencySpent), 2);  // the wallet and the button
  world.DestroyImmediate(button->gameObject());
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencySpent), 1);
  balance() = 500;
  EXPECT_TRUE(Managers::Events::EventRunner::SpendCurrency(0, 10, false));
}

TEST_F(UpgradeButtonTest, WonLevelResetsTheItemsAtTheNextLoad) {
  balance() = 1000;
  panel->OnSceneLoadComplete();
  button->Upgrade();
  bus().InvokeEvent(EventTypes::LevelSuccess, nullptr);
  EXPECT_EQ(item.currentLevel, 1);
  panel->OnSceneLoadComplete();
  EXPECT_EQ(item.currentLevel, 0);
  EXPECT_FLOAT_EQ(item.currentPrice, 100);
}

}  // namespace
}  // namespace Vandrel::Testing
