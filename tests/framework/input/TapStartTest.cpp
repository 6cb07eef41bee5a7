/*
 * Checks what a press on the touch area does to the start of a level, with the Tap controller type
 * and with none set. The fixture hangs a joystick on a full-screen area and hands it to the hub
 * through an input manager; each test then boots, steps 90 frames and counts the LevelStart events
 * around queued presses.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/InputManager.h"
#include "framework/input/Joystick.h"
#include "levels/LevelFlowFixture.h"

namespace Vandrel::Testing {
namespace {

using Managers::ControllerType;

// The level flow on the scene-mode fixture game, with the game's own way in for the player:
// an input manager holding a joystick on a full-screen touch area.
class TapStartTest : public LevelFlowFixture {
 protected:
  TapStartTest() {
    engine::Screen::SetResolution(540, 960);
    engine::GameObject* root = world.CreateObject("InputCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    engine::GameObject* area = world.CreateObject("TouchArea");
    area->transform()->SetParent(root->transform(), false);
    engine::RectTransform* rect = area->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the area over its parent, so both
    // (270, 480) and (100, 100) land on it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    area->AddComponent<engine::Image>();
    auto* input = hub->gameObject()->AddComponent<Managers::InputManager>();
    input->controlSystem = area->AddComponent<InputSystem::Joystick>();
    hub->inputManager = input;
  }
  void Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    // Stepping between the two puts press and release in separate frames.
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }
};

TEST_F(TapStartTest, TheFirstPressOnTheTouchAreaStartsTheLevelOnce) {
  settings->controllerType = ControllerType::Tap;
  Boot();
  world.StepFrames(90);
  ASSERT_EQ(Count("LevelLoaded"), 1);
  EXPECT_EQ(Count("LevelStart"), 0);
  engine::Input::QueuePointerDown({270, 480});
  world.Step();
  EXPECT_EQ(Count("LevelStart"), 1);  // on the press, not the release
  EXPECT_TRUE(game->started);
  engine::Input::QueuePointerUp({270, 480});
  world.Step();
  Tap({100, 100});
  // The extra frames give a late second start time to show up.
  world.StepFrames(10);
  EXPECT_EQ(Count("LevelStart"), 1);
}

TEST_F(TapStartTest, WithoutAControllerTypeAPressStartsNothingMore) {
  Boot();
  world.StepFrames(90);
  EXPECT_EQ(Count("LevelStart"), 1);
  Tap({270, 480});
  EXPECT_EQ(Count("LevelStart"), 1);
  // LevelStart was raised without a press, yet this flag stays false, unlike after a start by tap.
  EXPECT_FALSE(game->started);
}

}  // namespace
}  // namespace Vandrel::Testing
