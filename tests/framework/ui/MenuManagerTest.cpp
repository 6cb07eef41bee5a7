/*
 * Drives the menus with level events and the clock, then checks which panels are active, how far
 * they have faded and which events their buttons raise. MenuManagerTest boots in its constructor,
 * so its tests begin with the HUD fully shown. TutorialPanelTest leaves the boot to the test,
 * because a test may have to choose the controller type first. A test raises an event or calls a
 * panel, advances time with StepFor and reads Active and Alpha. Many waits stop just short of a
 * delay and then just past it, so a changed delay needs both waits adjusted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MenuFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/InputManager.h"
#include "framework/events/EventRunner.h"
#include "gameplay/ferries/ShipFollower.h"

namespace Vandrel::Testing {
namespace {

using Managers::Events::EventRunner;

class MenuManagerTest : public MenuFixture {
 protected:
  MenuManagerTest() {
    // Switched through a static call, so the setting is not tied to this fixture; the destructor
    // turns it back on for the tests that follow.
    engine::Debug::SetStderr(false);
    Boot();
    StepFor(1.0);  // the HUD has faded in
  }
  ~MenuManagerTest() override { engine::Debug::SetStderr(true); }
};

TEST_F(MenuManagerTest, BootFindsTheMenusAndFadesTheHudIn) {
  EXPECT_EQ(hub->menuManager.get(), menu);
  EXPECT_TRUE(menu->isInitialized);
  EXPECT_FLOAT_EQ(Alpha(hud), 1.0f);
  EXPECT_TRUE(hud->canvasGroup->interactable());
  EXPECT_EQ(hud->currencyPanels.size(), 1u);
}

TEST_F(MenuManagerTest, OnlyTheFirstResultOfALevelIsShownAfterItsDelay) {
  engine::LogCapture log;
  EventRunner::LevelFail();
  EventRunner::LevelSuccess();
  // Both results are logged although the second one never gets its panel, so the log counts the
  // events heard and not the panels shown.
  EXPECT_EQ(log.Count("Fail"), 1);
  EXPECT_EQ(log.Count("Success"), 1);
  EXPECT_FALSE(hud->settingsButton->activeSelf());
  // At 0.9 s the delay is still running, and the HUD alpha of 1 shows that its fade has not been
  // started early either.
  StepFor(0.9);
  EXPECT_FALSE(Active(fail));
  EXPECT_FLOAT_EQ(Alpha(hud), 1.0f);
  StepFor(0.1);  // the fail panel's delay of 1 s of game time has run out
  EXPECT_TRUE(Active(fail));
  EXPECT_LT(Alpha(hud), 1.0f);  // the HUD fades out at the same moment
  // Long enough for both fades to end, and for a wrongly queued success panel to have turned up.
  StepFor(3.0);
  EXPECT_FALSE(Active(success));
  EXPECT_FALSE(Active(hud));
  EXPECT_FLOAT_EQ(Alpha(fail), 1.0f);
  // The next level accepts a result again.
  bus().InvokeEvent(EventTypes::LevelStart, nullptr);
  EventRunner::LevelSuccess();
  StepFor(2.0);
  EXPECT_TRUE(Active(success));
}

TEST_F(MenuManagerTest, AReloadDropsAResultPanelStillWaiting) {
  EventRunner::LevelFail();
  // Half of the fail panel's 1 s delay. The 2 s after the restart carry the clock well past the
  // moment when the panel would have appeared.
  StepFor(0.5);
  EventRunner::LevelRestart();
  StepFor(2.0);
  EXPECT_FALSE(Active(fail));
  EXPECT_FLOAT_EQ(Alpha(hud), 1.0f);
}

TEST_F(MenuManagerTest, ThePanelSwapAfterAReloadRunsWhileThePauseHoldsGameTime) {
  EventRunner::LevelSuccess();
  StepFor(3.0);
  ASSERT_TRUE(Active(success));
  // Game time is stopped before the event, so a swap delay counted in game time would never run
  // out and the checks after 0.55 s would fail.
  engine::Time::SetTimeScale(0);
  EventRunner::LevelFinish();
  StepFor(0.45);
  EXPECT_FLOAT_EQ(Alpha(success), 1.0f);
  StepFor(0.1);  // 0.5 s of real time: the result panel fades out and the HUD in
  EXPECT_LT(Alpha(success), 1.0f);
  EXPECT_TRUE(Active(hud));
  StepFor(1.0);
  EXPECT_FALSE(Active(success));
  EXPECT_FLOAT_EQ(Alpha(hud), 1.0f);
}

TEST_F(MenuManagerTest, ResultPanelsNameTheLevelJustPlayed) {
  // The counter holds finished levels. After a loss it has not moved, so the fail panel shows
  // counter + 1: 2 gives "Level 3". After a win it has already been raised, so the success panel
  // shows it as it is: 3 also gives "Level 3".
  engine::PlayerPrefs::SetInt("Level", 2);
  fail->Appear(nullptr);
  EXPECT_EQ(fail->levelText->text(), "Level 3");  // level 3 lost
  engine::PlayerPrefs::SetInt("Level", 3);
  success->Appear(nullptr);
  EXPECT_EQ(success->levelText->text(), "Level 3");  // level 3 won, the counter raised
  // Out of bounds: a negative counter plays the first level, the largest one stays counted.
  engine::PlayerPrefs::SetInt("Level", -7);
  fail->Appear(nullptr);
  EXPECT_EQ(fail->levelText->text(), "Level 1");
  // Adding 1 to the largest int would overflow. The expected labels fit a counter held at
  // 999999999: the fail panel adds 1 and shows 1000000000, the success panel shows the held value.
  engine::PlayerPrefs::SetInt("Level", std::numeric_limits<int>::max());
  fail->Appear(nullptr);
  EXPECT_EQ(fail->levelText->text(), "Level 1000000000");
  success->Appear(nullptr);
  EXPECT_EQ(success->levelText->text(), "Level 999999999");
}

TEST_F(MenuManagerTest, ResultButtonsAskForTheSameOrTheNextLevel) {
  Note(EventTypes::LevelRestart, "LevelRestart");
  Note(EventTypes::LevelFinish, "LevelFinish");
  fail->Appear(nullptr);
  fail->HandleRestartButton();
  StepFor(1.0);
  success->Appear(nullptr);
  success->HandleNextLevel();
  StepFor(1.0);  // the second close is ignored until the transition has opened again
  bus().InvokeEvent(EventTypes::LoadSceneFinish, nullptr);
  StepFor(1.0);
  // The third button call, yet the list below has two entries: this one comes after
  // LoadSceneFinish, and its LevelFinish must not be raised a second time.
  success->HandleNextLevel();
  StepFor(1.0);
  EXPECT_EQ(raised, (std::vector<std::string>{"LevelRestart", "LevelFinish"}));
}

TEST_F(MenuManagerTest, TheTouchInputIsOnFromTheLevelLoadUntilTheLevelStarts) {
  engine::GameObject* input = world.CreateObject("Input");
  hub->inputManager = input->AddComponent<Managers::InputManager>();
  // Switched off first, so that the active state after LevelLoaded can only come from the event.
  input->SetActive(false);
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_TRUE(input->activeSelf());
  bus().InvokeEvent(EventTypes::LevelStart, nullptr);
  EXPECT_FALSE(input->activeSelf());
}

TEST_F(MenuManagerTest, ShouldHideWhileSomeFerryIsMoving) {
  // The predicate is a static member, so it outlives this test's menu; the last line of the test
  // clears it again. It tests the handle before reading carState, because an entry can refer to a
  // ferry that has been destroyed.
  Managers::MenuManager::isShipMoving = [](const engine::Handle<ShipFollower>& follower) {
    return follower && follower->carState == CarState::Moving;
  };
  EXPECT_FALSE(menu->ShouldHide());
  std::vector<ShipFollower*> ferries;
  for (int i = 0; i < 3; ++i) {
    ferries.push_back(world.CreateObject("Ferry")->AddComponent<ShipFollower>());
    ferries.back()->carState = CarState::CanMove;
    menu->activeships.push_back(ferries.back());
  }
  EXPECT_FALSE(menu->ShouldHide());
  ferries[1]->carState = CarState::Moving;
  EXPECT_TRUE(menu->ShouldHide());
  // The test leaves the ferry's entry in activeships. The one moving ferry is gone, so the answer
  // must fall back to false without its state being read.
  world.DestroyImmediate(ferries[1]->gameObject());
  EXPECT_FALSE(menu->ShouldHide());
  Managers::MenuManager::isShipMoving = nullptr;
}

class TutorialPanelTest : public MenuFixture {
 protected:
  TutorialPanelTest() { engine::Debug::SetStderr(false); }
  ~TutorialPanelTest() override { engine::Debug::SetStderr(true); }
  // Reads the pictures' own active flags in list order, so one comparison catches a missing
  // picture as well as an extra one.
  std::vector<bool> Pictures() const {
    std::vector<bool> shown;
    for (const auto& picture : tutorial->tutorialPanels) shown.push_back(picture->activeSelf());
    return shown;
  }
};

TEST_F(TutorialPanelTest, ShowsThePictureOfTheControllerType2point5SecondsAfterStartUp) {
  struct Case {
    Managers::ControllerType type;
    std::vector<bool> pictures;
  };
  // The picture index is the type's value minus 1. Tap gives 0, the first picture;
  // HorizontalSwerve gives 4, the last of five; None gives -1 and the cast value 9 gives 8, both
  // outside the list, so no picture is shown although the panel itself still fades in.
  const Case cases[] = {
      {Managers::ControllerType::None, {false, false, false, false, false}},
      {Managers::ControllerType::Tap, {true, false, false, false, false}},
      {Managers::ControllerType::HorizontalSwerve, {false, false, false, false, true}},
      {static_cast<Managers::ControllerType>(9), {false, false, false, false, false}},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Clears what the previous case left behind; otherwise an old picture or an alpha of 1 would
    // satisfy or spoil the checks.
    for (const auto& picture : tutorial->tutorialPanels) picture->SetActive(false);
    tutorial->canvasGroup->SetAlpha(0);
    settings->controllerType = c.type;
    tutorial->Initialize();  // schedules the show again
    // With game time stopped, the show can only arrive if its 2.5 s run on real time: hidden at
    // 2.4 s, fully faded in by 3.4 s.
    engine::Time::SetTimeScale(0);
    StepFor(2.4);
    EXPECT_FLOAT_EQ(Alpha(tutorial), 0.0f);
    StepFor(1.0);
    EXPECT_EQ(tutorial->tutorialId, static_cast<int>(c.type) - 1);
    EXPECT_EQ(Pictures(), c.pictures);
    EXPECT_FLOAT_EQ(Alpha(tutorial), 1.0f);
    engine::Time::SetTimeScale(1);
  }
}

// A level started before the first show: the delayed show does nothing, so the hint does not
// sit over the game; the next reload shows it, faded in with its picture, as every reload does.
TEST_F(TutorialPanelTest, ALevelStartedBeforeTheFirstShowKeepsItHiddenUntilTheNextReload) {
  settings->controllerType = Managers::ControllerType::Tap;
  Boot();
  StepFor(1.0);
  bus().InvokeEvent(EventTypes::LevelStart, nullptr);
  EXPECT_FALSE(Active(tutorial));
  // Now 3 s after the boot, so the 2.5 s delay has run out and the show has had its chance to
  // appear.
  StepFor(2.0);
  EXPECT_FALSE(Active(tutorial));
  EXPECT_FLOAT_EQ(Alpha(tutorial), 0.0f);
  EventRunner::LevelRestart();
  EXPECT_TRUE(Active(tutorial));
  StepFor(1.0);
  EXPECT_FLOAT_EQ(Alpha(tutorial), 1.0f);
  EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false, false, false}));
  bus().InvokeEvent(EventTypes::LevelStart, nullptr);
  EXPECT_FALSE(Active(tutorial));
  EventRunner::LevelFinish();  // switched on again, without a fade
  EXPECT_TRUE(Active(tutorial));
  EXPECT_FLOAT_EQ(Alpha(tutorial), 1.0f);
}

}  // namespace
}  // namespace Vandrel::Testing
