/*
 * Drives the delivery counter through the same global events the game uses and checks how it ties
 * a saved count, an upgrade item's level and the pool of car types together. A test first writes
 * the saved state and the wallet balance, then runs the static initialization, which reads them,
 * and then raises deliveries or key presses. Reaching the target restarts the count and tries to
 * buy the item's next level; a successful purchase brings in the next car type and, after a delay,
 * opens the new-car panel. Results are read back from the controller, the preferences, the queue
 * data and the wallet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/DebugMode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventRunner.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/services/UpgradeItemData.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/DeliveryController.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace Gameplay::Testing {
namespace {

using engine::PlayerPrefs;
using Vandrel::Managers::Events::EventRunner;
using Vandrel::Managers::Game::KTMonoBehaviour;

// The wording is the same for any count, including 0 and 1, so expected texts differ only in the
// number.
std::string Line(int remaining) {
  return "Deliver <color=#FF7800> " + std::to_string(remaining) + "</color> More Cars";
}

// The HUD's delivery display (a slider under its display object, the line and the icon)
// and its new-car panel, the queue data starting with the fixture's "Car" and unlocking
// "Truck" then "Compact", and the delivery item: targets 5, 7 and 9 at levels 0, 1 and 2,
// each level up costing 50.
class DeliveryFixture : public GameplayFixture {
 protected:
  DeliveryFixture() {
    item.name = "Deliver";
    item.maxLevel = 2;
    item.minValue = 5;
    item.maxValue = 9;
    // With a linear curve the middle level lies halfway between the ends: level 1 of 2 gives 5 +
    // (9 - 5) * 0.5 = 7.
    item.valueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    item.startPrice = 50;
    item.fixedNumber = 1;
    queue.CarTypes = {Template("Car")};
    queue.AddCarList = {Template("Truck"), Template("Compact")};
    queue.DeliverCarData = &item;

    engine::GameObject* menu = world.CreateObject("Menu");
    hub->menuManager = menu->AddComponent<Vandrel::Managers::MenuManager>();
    auto* hud = menu->AddComponent<Vandrel::Managers::Menu::GamePanel>();
    hub->menuManager->gamePanel = hud;
    newCarPanel = world.CreateObject("NewCarPanel");
    newCarPanel->SetActive(false);
    hud->NewCarPanel = newCarPanel;

    display = world.CreateObject("DeliveryDisplay");
    engine::GameObject* bar = world.CreateObject("Bar");
    bar->transform()->SetParent(display->transform());
    slider = bar->AddComponent<engine::Slider>();
    engine::GameObject* object = world.CreateObject("Deliveries");
    // The object stays inactive until the controller's data, slider, text and icon are assigned,
    // so it is activated with its references in place.
    object->SetActive(false);
    controller = object->AddComponent<DeliveryController>();
    controller->DeliveryData = &item;
    controller->queueScriptable = &queue;
    controller->deliverySlider = slider;
    controller->info = world.CreateObject("Info")->AddComponent<engine::Text>();
    controller->Icon = world.CreateObject("Icon")->AddComponent<engine::Image>();
    object->SetActive(true);
  }
  ~DeliveryFixture() override {
    // Time scale and debug mode are process-wide, so a test that changes them would otherwise
    // affect the tests that run after it.
    engine::Time::SetTimeScale(1);
    engine::DebugMode::Set(false);
  }

  static engine::Handle<engine::Prefab> Template(const std::string& name) {
    // Loading the same name twice has to give equal handles, because a test compares the queue's
    // last entry with a freshly loaded template.
    return engine::Assets::Load<engine::Prefab>("templates/" + name + ".template.json");
  }

  // The saved state of a run: the item's level and the deliveries toward its target.
  void Saved(int level, int deliveries) {
    // Call this before the initialization, which is when the level and the count are picked up.
    PlayerPrefs::SetInt(item.LevelKey(), level);
    PlayerPrefs::SetInt("Delivery", deliveries);
  }

  void Deliver(int cars) {
    // The count changes while the event is being raised, so tests check it straight away without
    // stepping a frame.
    for (int i = 0; i < cars; ++i) EventRunner::DeliverCar();
  }

  std::string Shown() const { return controller->info->text(); }
  // Returns a reference into the wallet, so a test can set the balance and later read what a
  // purchase left of it.
  int& Balance() { return wallet->currencies[0].currencyAmount; }

  KT::GameMechanics::IncrementalIdle::UpgradeItemData item;
  QueueScriptable queue;
  engine::GameObject* newCarPanel = nullptr;
  engine::GameObject* display = nullptr;
  engine::Slider* slider = nullptr;
  DeliveryController* controller = nullptr;
};

struct TargetCase {
  float value;
  int target;
};

class TargetTest : public DeliveryFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, TheTargetIsTheItemsValueRoundedHalfToEvenAndAtLeastOne) {
  // Equal ends make the curve flat, so the item's value is the parameter itself whatever the
  // level.
  item.minValue = item.maxValue = GetParam().value;
  KTMonoBehaviour::Initialize();
  EXPECT_EQ(controller->Target(), GetParam().target);
  EXPECT_EQ(slider->maxValue(), static_cast<float>(GetParam().target));
  EXPECT_EQ(Shown(), Line(GetParam().target));
}

// The two halves tell the rounding rule apart: rounding half up would turn 4.5 into 5, while half
// to even gives 4, and 5.5 gives 6 either way. 0.2 and 0.0 both round to 0 and are raised to 1, so
// a target can't be met without a delivery.
INSTANTIATE_TEST_SUITE_P(Values, TargetTest,
                         ::testing::Values(TargetCase{4.5f, 4}, TargetCase{5.5f, 6},
                                           TargetCase{5.0f, 5}, TargetCase{6.49f, 6},
                                           TargetCase{0.2f, 1}, TargetCase{0.0f, 1}));

TEST_F(DeliveryFixture, ReachingTheTargetRestartsTheCountBuysTheNextTypeAndOpensThePanelLater) {
  // At level 0 the target is 5, so a saved count of 3 leaves 2; the second delivery below reaches
  // the target.
  Saved(0, 3);
  Balance() = 100;
  KTMonoBehaviour::Initialize();
  EXPECT_EQ(Shown(), Line(2));
  EXPECT_EQ(slider->value(), 3.0f);

  Deliver(1);
  EXPECT_EQ(Shown(), Line(1));
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 4);
  engine::Time::SetTimeScale(0);  // the panel's delay runs on real time
  Deliver(1);
  EXPECT_EQ(controller->counter, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 0);
  EXPECT_EQ(slider->value(), 0.0f);
  // The slider's range already follows the new level's target of 7, so the purchase has to be
  // applied before the display is refreshed.
  EXPECT_EQ(slider->maxValue(), 7.0f);
  EXPECT_EQ(Shown(), Line(7));
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(item.currentLevel, 1);
  EXPECT_EQ(queue.CarTypes.size(), 2u);
  EXPECT_EQ(queue.CarTypes.back(), Template("Truck"));
  const auto* truck = engine::Assets::Load<CarScriptables>("data/Truck.asset.json");
  // Without this check a missing asset or icon could let the comparison below pass with two empty
  // sprites.
  ASSERT_TRUE(truck && truck->carIcon);
  EXPECT_EQ(controller->Icon->sprite(), truck->carIcon);
  EXPECT_TRUE(display->activeSelf());

  // The two steps bracket the delay: the panel is still closed after 3.4 seconds and open after
  // 3.6.
  StepFor(3.4);
  EXPECT_FALSE(newCarPanel->activeSelf());
  StepFor(0.2);
  EXPECT_TRUE(newCarPanel->activeSelf());
}

TEST_F(DeliveryFixture, AnUnaffordableLevelRestartsTheCountButUnlocksNothingAndOpensNoPanel) {
  Saved(0, 4);
  // The level costs 50, so the purchase fails although the fifth delivery meets the target. The
  // target then stays at 5 and the full count has to be earned again.
  Balance() = 10;
  KTMonoBehaviour::Initialize();
  Deliver(1);
  EXPECT_EQ(controller->counter, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 0);
  EXPECT_EQ(Shown(), Line(5));
  EXPECT_EQ(item.currentLevel, 0);
  EXPECT_EQ(Balance(), 10);
  EXPECT_EQ(queue.CarTypes.size(), 1u);
  // Five seconds is well past the panel's delay, so a late opening would show up here.
  StepFor(5.0);
  EXPECT_FALSE(newCarPanel->activeSelf());
  EXPECT_FALSE(controller->Icon->sprite());
}

TEST_F(DeliveryFixture, OnceEveryTypeIsInTheDisplayStaysHiddenAndDeliveriesStillCount) {
  // Level 1 means "Truck" is already unlocked and the target is 7. One more delivery buys level 2,
  // the item's maximum, and brings in "Compact", making three types with the starting "Car".
  Saved(1, 6);
  Balance() = 100;
  KTMonoBehaviour::Initialize();
  EXPECT_TRUE(display->activeSelf());
  Deliver(1);  // the last type comes in
  EXPECT_FALSE(display->activeSelf());
  EXPECT_EQ(queue.CarTypes.size(), 3u);
  StepFor(3.6);
  EXPECT_TRUE(newCarPanel->activeSelf());

  // Three deliveries stay below the level 2 target of 9, so the count is kept rather than
  // restarted.
  Deliver(3);
  EXPECT_EQ(PlayerPrefs::GetInt("Delivery"), 3);
  // At the next load the spawn pool is rebuilt from the saved level and the display stays off.
  display->SetActive(true);
  // Cutting the pool back to its starting type and showing the display again makes the second
  // initialization do the work: level 2 must add two types and hide the display.
  queue.CarTypes = {Template("Car")};
  KTMonoBehaviour::Initialize();
  EXPECT_FALSE(display->activeSelf());
  EXPECT_EQ(queue.CarTypes.size(), 3u);
  EXPECT_EQ(controller->counter, 3);
}

TEST_F(DeliveryFixture, ASavedCountAboveTheTargetShowsNothingLeftAndRestartsAtTheNextDelivery) {
  // The remainder would be 5 - 9 = -4 and is shown as 0. The next delivery makes the count 10,
  // which still counts as reaching 5, so the test for the target can't be an exact match.
  Saved(0, 9);
  KTMonoBehaviour::Initialize();
  EXPECT_EQ(Shown(), Line(0));
  Deliver(1);
  EXPECT_EQ(controller->counter, 0);
}

TEST_F(DeliveryFixture, KeyBCountsADeliveryOnlyInDebugMode) {
  Saved(0, 3);
  Balance() = 100;
  KTMonoBehaviour::Initialize();
  // Down and up get a frame each, so a following call is seen as a new key press and not as a key
  // still held.
  auto press = [this] {
    engine::Input::QueueKeyDown("b");
    world.Step(1.0 / 60.0);
    engine::Input::QueueKeyUp("b");
    world.Step(1.0 / 60.0);
  };
  press();
  EXPECT_EQ(controller->counter, 3);
  engine::DebugMode::Set(true);
  press();
  EXPECT_EQ(controller->counter, 4);
  press();  // reaches the target like a real delivery
  EXPECT_EQ(controller->counter, 0);
  EXPECT_EQ(item.currentLevel, 1);
}

}  // namespace
}  // namespace Gameplay::Testing
