/*
 * Checks that queued pointer and key events change nothing until the next world step applies them.
 * For the pointer, the down and up signals last a single frame, while the held state stays on from
 * the press to the release.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(InputTest, PressAndReleaseHoldForOneFrameEach) {
  World world;
  Input::QueuePointerDown(Vector2(10, 20));
  EXPECT_FALSE(Input::GetMouseButton(0));  // applied at the next frame's input phase
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  world.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::QueuePointerUp(Vector2(30, 40));
  world.Step();
  // In the release frame the up signal is already set and the held state already off.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  world.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, KeysByName) {
  World world;
  Input::QueueKeyDown("a");
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown("a"));
  EXPECT_TRUE(Input::GetKey("a"));
  EXPECT_FALSE(Input::GetKey("b"));
  Input::QueueKeyUp("a");
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp("a"));
  EXPECT_FALSE(Input::GetKey("a"));
}

}  // namespace
}  // namespace engine
