/*
 * Moves a CharacterController among fixed boxes and checks where it stops, which collision flags
 * it returns, and its grounded state and velocity. Move is called directly and its result is read
 * at once, without another world step. A blocked move ends a skin width short of the surface,
 * which is why the expected positions include kSkin.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Ground whose top is at y = 0, a wall whose face toward the character is at x = 4.5, and a
// character (radius 0.5, height 2) standing on the ground at the origin.
class CharacterControllerTest : public ::testing::Test {
 protected:
  CharacterControllerTest() {
    MakeBox(world, "Ground", {0, -0.5f, 0}, {100, 1, 100});
    MakeBox(world, "Wall", {5, 1, 0}, {1, 4, 10});
    GameObject* player = world.CreateObject("Player");
    player->transform()->SetPosition(kStanding);
    controller = player->AddComponent<CharacterController>();
    controller->skinWidth = kSkin;
    // This step also sets the frame time by which the velocity check divides.
    world.Step(kStep);
  }
  Vector3 position() const { return controller->transform()->position(); }

  static constexpr float kSkin = 0.05f;
  // The position is the capsule's centre: half the height of 2 plus the skin, so 1.05, with the
  // feet 0.05 above the ground.
  static constexpr Vector3 kStanding{0, 1.0f + kSkin, 0};
  World world;
  CharacterController* controller;
};

TEST_F(CharacterControllerTest, MoveStopsAtAWallWithItsSkin) {
  const CollisionFlags flags = controller->Move(Vector3(10, 0, 0));
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  // Grounded describes the last move, and a purely sideways one does not touch the ground.
  EXPECT_FALSE(controller->isGrounded());
  // Wall face 4.5 less radius 0.5 less skin 0.05, so 3.95.
  EXPECT_NEAR(position().x, 4.5f - 0.5f - kSkin, 0.02f);
  EXPECT_NEAR(position().y, kStanding.y, 1e-4f);
  EXPECT_NEAR(controller->velocity().x, position().x / world.clocks().deltaTime, 1e-3f)
      << "velocity is the move over the frame time";
}

TEST_F(CharacterControllerTest, MoveSlidesAlongAWall) {
  controller->Move(Vector3(10, 0, 3));
  EXPECT_NEAR(position().x, 4.5f - 0.5f - kSkin, 0.02f);
  EXPECT_NEAR(position().z, 3.0f, 0.05f);
}

TEST_F(CharacterControllerTest, WalksFreelyOverTheGroundItStandsOn) {
  const CollisionFlags flags = controller->Move(Vector3(-3, 0, 2));
  // The skin gap keeps the ground underfoot from counting as a contact.
  EXPECT_EQ(flags, CollisionFlags::None);
  EXPECT_NEAR(position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(position().z, 2.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndIsGrounded) {
  controller->transform()->SetPosition(Vector3(-2, 4, 0));
  const CollisionFlags flags = controller->Move(Vector3(0, -10, 0));
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(position().y, 1.0f + kSkin, 0.02f);
}

TEST_F(CharacterControllerTest, SettingTheTransformTeleports) {
  controller->transform()->SetPosition(Vector3(8, kStanding.y, 0));  // beyond the wall
  // The wall spans x 4.5 to 5.5, so coming from 8 the character stops at 6.05. Had the controller
  // kept its old place at the origin, it would have walked away from the wall to -10.
  controller->Move(Vector3(-10, 0, 0));
  EXPECT_NEAR(position().x, 5.5f + 0.5f + kSkin, 0.02f) << "blocked by the wall's far face";
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(6.05f, 10, 0), Vector3::down(), hit));
  EXPECT_EQ(hit.collider, controller) << "the capsule is where the move left it";
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
  controller->SetEnabled(false);
  EXPECT_EQ(controller->Move(Vector3(1, 0, 0)), CollisionFlags::None);
  EXPECT_EQ(position(), kStanding);
}

}  // namespace
}  // namespace engine
