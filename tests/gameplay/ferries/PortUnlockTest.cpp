/*
 * Checks how ports on the map are offered, bought, saved and opened again at load. Load builds a
 * fresh map and runs the list's first frame and the scene-load hooks in the order asked for; tests
 * then read the outcome through Shown, the ports whose button is active, and Open, the ports whose
 * object is active. A purchase ends in a panel's Unlock, which has to keep wallet, saved keys,
 * buttons and port objects in step. The ports item, the wallet and the saved keys outlive a
 * Reload, while map, buttons and panels are rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHandler.h"
#include "framework/events/IntArgs.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/services/UpgradeItemData.h"
#include "gameplay/ferries/BuyPanel.h"
#include "gameplay/ferries/PortButton.h"
#include "gameplay/ferries/PortsControl.h"

namespace Gameplay::Testing {
namespace {

using engine::PlayerPrefs;
using Vandrel::Managers::Events::IntArgs;
using Vandrel::Managers::Game::KTMonoBehaviour;

// Which runs first after a level load: the buttons' scene-load hooks (a level placed as a
// template) or the list's first frame (a level that is a scene of its own).
enum class LoadOrder { HooksFirst, ListFirst };

// A map of four purchasable ports, each a closed port object and an active button, the list
// that narrows the offer, and one purchase panel per port; the ports item costs 100, 200,
// 300 and 400.
class PortMapFixture : public GameplayFixture {
 protected:
  PortMapFixture() {
    ports.name = "Ports";
    ports.maxLevel = 3;
    ports.minValue = 100;
    ports.maxValue = 400;
    // Linear over levels 0 to 3, so level 1 lies a third of the way from 100 to 400, at 200.
    ports.valueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  }

  void BuildMap() {
    map = world.CreateObject("Map");
    // Inactive while it is filled, so that the components wake in the final SetActive with their
    // buttons, ports and indices in place.
    map->SetActive(false);
    control = map->AddComponent<PortsControl>();
    control->portUpgrade = &ports;
    // On a reload both lists still point at destroyed objects, so they are emptied before being
    // filled again.
    buttons.clear();
    panels.clear();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* port = world.CreateObject("Port " + std::to_string(i));
      port->transform()->SetParent(map->transform());
      port->SetActive(false);
      engine::GameObject* object = world.CreateObject("Button " + std::to_string(i));
      object->transform()->SetParent(map->transform());
      PortButton* button = object->AddComponent<PortButton>();
      button->PortIndex = i;
      button->portsToUnlock = {port};
      control->portButtons.push_back(button);
      buttons.push_back(button);
      panels.push_back(MakePanel(i));
    }
    map->SetActive(true);
  }

  void Load(LoadOrder order) {
    BuildMap();
    // Just one of the two steps runs, which puts the list's first frame either before or after the
    // hooks.
    if (order == LoadOrder::ListFirst) world.Step(1.0 / 60.0);
    KTMonoBehaviour::Initialize();
    if (order == LoadOrder::HooksFirst) world.Step(1.0 / 60.0);
  }

  // The next level load: the level's objects go and come back closed.
  void Reload(LoadOrder order) {
    // The event goes out while the old level still exists to hear it. The panels are not children
    // of the map and need destroying on their own, before Load, because BuildMap empties the list
    // that names them.
    bus().InvokeEvent(EventTypes::LevelRestart, nullptr);
    world.DestroyImmediate(map);
    for (BuyPanel* panel : panels) world.DestroyImmediate(panel->gameObject());
    Load(order);
  }

  // Writes both parts of the save so that they agree, a flag per port and the total: {0, 1, 3}
  // sets PortLevel0, PortLevel1 and PortLevel3 to 1 and PortLevel to 3.
  void SaveBought(const std::set<int>& bought) {
    for (int i : bought) PlayerPrefs::SetInt("PortLevel" + std::to_string(i), 1);
    PlayerPrefs::SetInt("PortLevel", static_cast<int>(bought.size()));
  }

  std::set<int> Shown() const {
    std::set<int> shown;
    for (const PortButton* button : buttons) {
      // Reads the button's own flag, so the result does not depend on whether the map above it is
      // active.
      if (button->gameObject()->activeSelf()) shown.insert(button->PortIndex);
    }
    return shown;
  }

  std::set<int> Open() const {
    std::set<int> open;
    for (const PortButton* button : buttons) {
      if (button->portsToUnlock[0]->activeSelf()) open.insert(button->PortIndex);
    }
    return open;
  }

  // Returned by reference, so tests can set the balance as well as read it.
  int& Balance() { return wallet->currencies[0].currencyAmount; }

  KT::GameMechanics::IncrementalIdle::UpgradeItemData ports;
  engine::GameObject* map = nullptr;
  PortsControl* control = nullptr;
  std::vector<PortButton*> buttons;
  std::vector<BuyPanel*> panels;

 private:
  BuyPanel* MakePanel(int index) {
    engine::GameObject* object = world.CreateObject("BuyPanel " + std::to_string(index));
    // Stays closed until a test activates it, by which time its index, item and widgets are set.
    object->SetActive(false);
    BuyPanel* panel = object->AddComponent<BuyPanel>();
    panel->Index = index;
    panel->portData = &ports;
    panel->priceText = world.CreateObject("price")->AddComponent<engine::Text>();
    panel->buyButton = world.CreateObject("buy")->AddComponent<engine::Button>();
    return panel;
  }
};

struct OfferCase {
  std::set<int> bought;
  LoadOrder order;
  std::set<int> shown;
};

class OfferTest : public PortMapFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, TheMapOffersTheNextPortAndOpensTheBoughtOnesAtLoad) {
  const OfferCase& c = GetParam();
  SaveBought(c.bought);
  engine::LogCapture log;
  Load(c.order);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(Open(), c.bought);
  // The level is the number of ports bought, not the highest index: with just port 2 bought it is
  // 1. The balance stays at 0, so reopening bought ports costs nothing.
  EXPECT_EQ(ports.currentLevel, static_cast<int>(c.bought.size()));
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(log.Count("Port"), 0);
}

// The load order matters for just one set here: with 0 and 1 bought, the hooks-first load offers 2
// alone, while the list-first load offers 2 and 3. Gaps are filled from the lowest index, so
// having bought just 2 leads to an offer of 0.
INSTANTIATE_TEST_SUITE_P(SavedPurchases, OfferTest,
                         ::testing::Values(OfferCase{{}, LoadOrder::HooksFirst, {0}},
                                           OfferCase{{}, LoadOrder::ListFirst, {0}},
                                           OfferCase{{0}, LoadOrder::HooksFirst, {1}},
                                           OfferCase{{0}, LoadOrder::ListFirst, {1}},
                                           OfferCase{{0, 1}, LoadOrder::HooksFirst, {2}},
                                           OfferCase{{0, 1}, LoadOrder::ListFirst, {2, 3}},
                                           OfferCase{{0, 1, 3}, LoadOrder::HooksFirst, {2}},
                                           OfferCase{{0, 1, 3}, LoadOrder::ListFirst, {2}},
                                           OfferCase{{2}, LoadOrder::HooksFirst, {0}},
                                           OfferCase{{2}, LoadOrder::ListFirst, {0}},
                                           OfferCase{{0, 1, 2, 3}, LoadOrder::HooksFirst, {}},
                                           OfferCase{{0, 1, 2, 3}, LoadOrder::ListFirst, {}}));

TEST_F(PortMapFixture, BuyingAPortSavesItOpensItOffersTheNextAndItIsOpenAfterAReload) {
  Load(LoadOrder::HooksFirst);
  Balance() = 500;
  std::vector<int> asked;
  bus().Register(EventTypes::BuyPort,
                 Vandrel::Managers::Events::EventHandler::Keyed(
                     &asked, 0,
                     [&asked](const engine::EventArgsPtr& args) {
                       asked.push_back(static_cast<IntArgs*>(args.get())->value);
                     }),
                 false);
  buttons[0]->OpenPort(0);
  EXPECT_EQ(asked, std::vector<int>{0});

  panels[0]->gameObject()->SetActive(true);  // as the HUD does on BuyPort
  EXPECT_EQ(panels[0]->priceText->text(), "100 $");
  EXPECT_TRUE(panels[0]->buyButton->interactable());
  panels[0]->Unlock();

  // 500 less the first price of 100. The purchase leaves three saved traces: the port's own flag,
  // the number of ports bought, and the item's level under its name followed by "lvl".
  EXPECT_EQ(Balance(), 400);
  EXPECT_EQ(PlayerPrefs::GetInt("PortLevel0"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PortLevel"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Portslvl"), 1);
  EXPECT_FALSE(panels[0]->gameObject()->activeSelf());
  EXPECT_EQ(Open(), (std::set<int>{0}));
  EXPECT_EQ(Shown(), (std::set<int>{1}));
  panels[1]->gameObject()->SetActive(true);
  EXPECT_EQ(panels[1]->priceText->text(), "200 $");

  // The reloaded map starts with its ports closed, so port 0 can be open just because of the save,
  // and the unchanged 400 shows it was not charged twice.
  Reload(LoadOrder::HooksFirst);
  EXPECT_EQ(Open(), (std::set<int>{0}));
  EXPECT_EQ(Shown(), (std::set<int>{1}));
  EXPECT_EQ(Balance(), 400);
}

TEST_F(PortMapFixture, ARefusedSpendOpensNothingAndRefreshesThePanel) {
  Load(LoadOrder::HooksFirst);
  // 150 covers the price of 100 when the panel opens; the 50 left at Unlock does not, so the
  // purchase has to look at the balance again.
  Balance() = 150;
  panels[0]->gameObject()->SetActive(true);
  Balance() = 50;  // spent elsewhere while the panel was open
  int unlocks = 0;
  CountRaises(EventTypes::UnlockPort, unlocks);
  panels[0]->Unlock();
  EXPECT_EQ(unlocks, 0);
  EXPECT_EQ(Balance(), 50);
  // HasKey tells a key that was not written from one saved as 0, which GetInt alone could not.
  EXPECT_FALSE(PlayerPrefs::HasKey("PortLevel0"));
  EXPECT_EQ(PlayerPrefs::GetInt("PortLevel"), 0);
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(panels[0]->gameObject()->activeSelf());
  EXPECT_FALSE(panels[0]->buyButton->interactable());
}

struct HostileCase {
  const char* key;
  int value;
  const char* logged;
};

class HostileSaveTest : public PortMapFixture, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSaveTest, SavedValuesThatFitNoPortLoadWithOneLineAndTheFirstPortOffered) {
  const HostileCase& c = GetParam();
  PlayerPrefs::SetInt(c.key, c.value);
  engine::LogCapture log;
  Load(LoadOrder::HooksFirst);
  // Together the two counts require a single line about ports, and that it be the one meant for
  // this value.
  EXPECT_EQ(log.Count("Port"), 1);
  EXPECT_EQ(log.Count(c.logged), 1);
  EXPECT_EQ(Shown(), (std::set<int>{0}));
  EXPECT_TRUE(Open().empty());
}

// The map has ports 0 to 3, so a flag for port 7 matches none, and a count of 7 or -2 lies outside
// 0 to 4.
INSTANTIATE_TEST_SUITE_P(Values, HostileSaveTest,
                         ::testing::Values(HostileCase{"PortLevel7", 1, "\"PortLevel7\""},
                                           HostileCase{"PortLevel", 7, "saved count"},
                                           HostileCase{"PortLevel", -2, "saved count"}));

TEST_F(PortMapFixture, KeyAGivesAHundredCoinsPerPressOnlyInDebugMode) {
  Load(LoadOrder::HooksFirst);
  // Key down and key up each get a step, so two calls make two separate presses and not one long
  // hold.
  auto press = [this] {
    engine::Input::QueueKeyDown("a");
    world.Step(1.0 / 60.0);
    engine::Input::QueueKeyUp("a");
    world.Step(1.0 / 60.0);
  };
  press();
  EXPECT_EQ(Balance(), 0);
  engine::DebugMode::Set(true);
  press();
  press();
  // Debug mode is set through a static call and not on the fixture's world, so it is switched off
  // before the test ends.
  engine::DebugMode::Set(false);
  EXPECT_EQ(Balance(), 200);
}

}  // namespace
}  // namespace Gameplay::Testing
