/*
 * Checks the buying of upgrades from the button to the wallet: labels, greying out, spending, the
 * level limit and the reset after a won level. One item, one button and one panel that lists both
 * are wired up on an initialized hub. OnSceneLoadComplete on the panel has to run before the
 * button is used, as it prepares the item and registers the button's refreshes. After that the
 * button follows CurrencySpent and LevelLoaded, so the tests count the handlers of these events to
 * find double or leftover registrations.
 */
#include <gtest/gtest.h>

#include <string>

#include "HubFixture.h"
#include "engine/prefs/PlayerPrefs.h"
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
    // Two purchases reach the last level, which lets a test get to "Max" with two presses.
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
  // Returns a reference, so tests write the balance straight into the wallet. No event is raised
  // by that, and the button keeps its old look until something refreshes it.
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

// The label shows the price that is spent; the button is live exactly when the balance
// covers that price, and a live button buys.
TEST_F(UpgradeButtonTest, TheShownPriceIsWhatTheButtonAsksAndSpends) {
  struct Case {
    float price;
    int balance;
    const char* label;
    bool affordable;
  };
  // The label drops the fraction, and the balance is compared with the dropped value: 137.5 shows
  // 137, so 136 is too little and 137 is enough. At 137.9 a rounded price would be 138; the label
  // must still say 137, and a balance of 138 must keep 1.
  const Case cases[] = {
      {137.5f, 136, "137", false}, {137.5f, 137, "137", true}, {137.9f, 138, "137", true},
      {100.0f, 99, "100", false},  {100.0f, 100, "100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + " at a balance of " + std::to_string(c.balance));
    item.currentLevel = 0;
    item.startPrice = c.price;
    // Wipes what the previous case may have saved, so that the level and price of this case come
    // from the values set here.
    engine::PlayerPrefs::DeleteAll();
    balance() = c.balance;
    panel->OnSceneLoadComplete();
    EXPECT_EQ(button->price->text(), c.label);
    EXPECT_EQ(button->Affordable(), c.affordable);
    EXPECT_EQ(group->interactable(), c.affordable);
    // Called even when the button is greyed out, because the call itself must refuse: level and
    // balance then have to stay as they were.
    button->Upgrade();
    EXPECT_EQ(item.currentLevel, c.affordable ? 1 : 0);
    // The amount spent is read back from the label, which ties the shown price to the one taken.
    EXPECT_EQ(balance(), c.affordable ? c.balance - std::stoi(c.label) : c.balance);
  }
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
  // The first purchase costs 100 and raises the price to 138, the second costs 138, which leaves
  // 762.
  EXPECT_EQ(balance(), 1000 - 100 - 138);
  world.StepFrames(30);  // the punch ends exactly at rest
  EXPECT_EQ(button->transform()->localScale(), engine::Vector3::one());
}

TEST_F(UpgradeButtonTest, ReloadsRegisterOnceAndADestroyedButtonIsNeverRefreshed) {
  panel->OnSceneLoadComplete();
  // The second load repeats the registration; without a guard the count below would be 3.
  panel->OnSceneLoadComplete();
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencySpent), 2);  // the wallet and the button
  world.DestroyImmediate(button->gameObject());
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencySpent), 1);
  balance() = 500;
  // This spend raises the event the button used to listen to. A handler left behind would now run
  // on a destroyed object.
  EXPECT_TRUE(Managers::Events::EventRunner::SpendCurrency(0, 10, false));
}

// A button copied at run time (a template instance cloned) registers its own refreshes.
TEST_F(UpgradeButtonTest, ACopiedButtonRegistersItsOwnRefreshes) {
  panel->OnSceneLoadComplete();
  const int handlers = bus().HandlerCount(EventTypes::LevelLoaded);
  engine::GameObject* copyObject = world.Clone(*button->gameObject());
  auto* copy = copyObject->GetComponent<UpgradeButton>();
  // The panel's list holds just the original button, so the copy has to be initialized by hand.
  // The count must grow by exactly one: a copy that took over the original's registration state
  // would add none.
  copy->Initialize();
  EXPECT_EQ(bus().HandlerCount(EventTypes::LevelLoaded), handlers + 1);
  balance() = 500;
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_TRUE(copyObject->GetComponent<engine::CanvasGroup>()->interactable());
  world.DestroyImmediate(copyObject);
  EXPECT_EQ(bus().HandlerCount(EventTypes::LevelLoaded), handlers);
}

TEST_F(UpgradeButtonTest, WonLevelResetsTheItemsAtTheNextLoad) {
  balance() = 1000;
  panel->OnSceneLoadComplete();
  button->Upgrade();
  bus().InvokeEvent(EventTypes::LevelSuccess, nullptr);
  // The win alone changes nothing yet; the level and price go back to 0 and 100 during the next
  // load.
  EXPECT_EQ(item.currentLevel, 1);
  panel->OnSceneLoadComplete();
  EXPECT_EQ(item.currentLevel, 0);
  EXPECT_FLOAT_EQ(item.currentPrice, 100);
}

}  // namespace
}  // namespace Vandrel::Testing
