#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"
#include "framework/input/Joystick.h"
#include "framework/levels/GameManager.h"
#include "framework/services/CurrencyDropManager.h"
#include "gameplay/GameTypes.h"

namespace {

using Vandrel::Managers::MainManager;

// The real game booted in this process on a phone-sized screen, with fresh in-memory saved
// preferences; the player's input goes through the engine's input queue.
class FirstTapTest : public ::testing::Test {
 protected:
  FirstTapTest() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
  }
  ~FirstTapTest() override { engine::PlayerPrefs::Uninstall(); }

  void Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }

  engine::World world;
  engine::LogCapture log;
};

TEST_F(FirstTapTest, TheLevelWaitsForTheFirstTouchAndStartsOnce) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(180);
  ASSERT_TRUE(log.Contains("Initalized Level: Level1(Clone)"));
  MainManager* hub = MainManager::Instance();
  ASSERT_TRUE(hub && hub->inputManager && hub->gameManager);
  auto* stick =
      dynamic_cast<Vandrel::InputSystem::Joystick*>(hub->inputManager->controlSystem.get());
  ASSERT_NE(stick, nullptr) << "the input manager holds the touch widget";
  EXPECT_TRUE(stick->inputArea && stick->inputArea->raycastTarget());
  int starts = 0;
  hub->eventManager->Register(EventTypes::LevelStart,
                              Vandrel::Managers::Events::EventHandler::Keyed(
                                  this, 0, [&starts](const engine::EventArgsPtr&) { ++starts; }),
                              false);
  EXPECT_FALSE(hub->gameManager->started);
  Tap({270, 480});
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(hub->gameManager->started);
  Tap({40, 900});  // anywhere on the screen: the touch area covers it
  world.StepFrames(30);
  EXPECT_EQ(starts, 1);
}

}  // namespace

namespace {

// The HUD's settings button, top left, opens the settings panel, which pauses the game.
TEST_F(FirstTapTest, TheSettingsButtonOpensThePanelAndPausesTheGame) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(180);
  MainManager* hub = MainManager::Instance();
  ASSERT_TRUE(hub && hub->eventManager);
  int pauses = 0;
  hub->eventManager->Register(EventTypes::OnPause,
                              Vandrel::Managers::Events::EventHandler::Keyed(
                                  this, 1, [&pauses](const engine::EventArgsPtr&) { ++pauses; }),
                              false);
  Tap(engine::Vector2(47, 900));
  world.StepFrames(60);
  EXPECT_EQ(pauses, 1);
  EXPECT_LT(engine::Time::timeScale(), 0.01f);
}

}  // namespace

namespace {

// After boot the reward effects find the HUD's coin counter; a currency it does not show
// gives no target.
TEST_F(FirstTapTest, RewardEffectsFindTheHudCounter) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(60);
  MainManager* hub = MainManager::Instance();
  ASSERT_TRUE(hub && hub->currencyDropManager);
  ASSERT_TRUE(hub->currencyDropManager->counterLookup);
  EXPECT_TRUE(hub->currencyDropManager->counterLookup(0).counter);
  EXPECT_FALSE(hub->currencyDropManager->counterLookup(5).counter);
}

}  // namespace

namespace {

// The centre of a button on the screen, found by its object's name.
engine::Vector2 ButtonCentre(engine::World& world, const std::string& name) {
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    if (button->gameObject()->name() != name) continue;
    engine::Vector3 corners[4];
    button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  }
  ADD_FAILURE() << "no button " << name;
  return engine::Vector2();
}

// A press in the first frames of the settings panel's fade lands on the panel: its close
// button takes it, and nothing reaches the game behind the panel's dim overlay.
TEST_F(FirstTapTest, TheSettingsPanelTakesPressesFromTheFrameItOpens) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(180);
  MainManager* hub = MainManager::Instance();
  ASSERT_TRUE(hub && hub->eventManager && hub->gameManager);
  int resumes = 0;
  hub->eventManager->Register(EventTypes::OnResume,
                              Vandrel::Managers::Events::EventHandler::Keyed(
                                  this, 2, [&resumes](const engine::EventArgsPtr&) { ++resumes; }),
                              false);
  Tap(engine::Vector2(47, 900));  // the HUD's settings button opens the panel
  Tap(ButtonCentre(world, "CloseButton"));
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(hub->gameManager->started);
}

}  // namespace
