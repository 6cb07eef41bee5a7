/*
 * Steps small worlds by hand and compares a body's velocity and position with motion worked out on
 * paper. MakeBody supplies a unit crate with a chosen mass and gravity, and Thruster a push that
 * lasts. Forces and moved transforms are taken up by a later step, so the tests act, step, and
 * then read. The tolerances leave room for motion that is summed step by step.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Pushes its rigid body with the same force every fixed step.
class Thruster : public Component {
 public:
  Vector3 force;
  // A force counts for one step and is then spent, so a lasting push has to be added anew at each
  // fixed call.
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(force); }
};

Rigidbody* MakeBody(World& world, const Vector3& position, float mass, bool gravity) {
  BoxCollider* box = MakeBox(world, "Crate", position);
  auto* body = box->gameObject()->AddComponent<Rigidbody>();
  body->mass = mass;
  body->useGravity = gravity;
  return body;
}

// A force of 10 on mass 2 gives 5 units/s², so after 1 s the speed is 5 and the way 0.5 * 5 = 2.5.
// Summed over 50 steps the way comes to about 2.55, hence the wider tolerance. One push more or
// less would change the speed by 0.1, ten times what its check allows.
TEST(RigidbodyTest, AContinuousForcePushesIt) {
  World world;
  Rigidbody* body = MakeBody(world, Vector3::zero(), 2, false);
  world.Step(kStep);  // the body settles in before the thruster's first push
  body->gameObject()->AddComponent<Thruster>()->force = Vector3(10, 0, 0);
  world.Step(kStep);  // the thruster's first frame: it starts, fixed calls follow
  for (int i = 0; i < 50; ++i) world.Step(kStep);  // 1 s at 5 units/s²
  EXPECT_NEAR(body->velocity().x, 5.0f, 0.01f);
  EXPECT_NEAR(body->transform()->position().x, 2.5f, 0.1f);
  EXPECT_NEAR(body->transform()->position().y, 0.0f, 1e-4f);
}

TEST(RigidbodyTest, ForceModes) {
  struct Case {
    ForceMode mode;
    float velocityAfterOneStep;  // a push of 10 along x on a body of mass 2
  };
  // Force and Impulse are divided by the mass, the other two are not; Force and Acceleration also
  // act over the step of 0.02 s. The speeds are therefore 0.1, 0.2, 5 and 10.
  const Case cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                        {ForceMode::Acceleration, 10 * 0.02f},
                        {ForceMode::Impulse, 10 / 2.0f},
                        {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    World world;
    Rigidbody* body = MakeBody(world, Vector3::zero(), 2, false);
    world.Step(kStep);
    body->AddForce(Vector3(10, 0, 0), c.mode);
    world.Step(kStep);
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep, 1e-3f);
    world.Step(kStep);
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep, 1e-3f) << "one push, not a stream";
  }
}

// The ground's top is at y 0, so the crate rests with its centre at 0.5. Falling 2.5 takes about
// 0.7 s, and 150 steps are 3 s, which leaves time to settle.
TEST(RigidbodyTest, FallsOntoTheGroundAndRestsThere) {
  World world;
  MakeBox(world, "Ground", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* body = MakeBody(world, Vector3(0, 3, 0), 1, true);
  for (int i = 0; i < 150; ++i) world.Step(kStep);
  EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody(), body) << "its collider follows it";
}

TEST(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity) {
  World world;
  Rigidbody* body = MakeBody(world, Vector3(0, 3, 0), 1, true);
  body->isKinematic = true;
  // The force is added after the switch to kinematic, and the final position is compared exactly
  // because no drift at all is allowed.
  body->AddForce(Vector3(100, 0, 0));
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  EXPECT_EQ(body->transform()->position(), Vector3(0, 3, 0));
}

TEST(RigidbodyTest, ReleasedFromKinematicItFallsFreelyOutOfItsOwnCollider) {
  World world;
  MakeBody(world, Vector3(50, 0, 0), 1, false);  // keeps the simulation running meanwhile
  Rigidbody* body = MakeBody(world, Vector3(0, 10, 0), 1, true);
  body->isKinematic = true;
  world.Step(kStep);
  body->isKinematic = false;
  for (int i = 0; i < 50; ++i) world.Step(kStep);  // 1 s of free fall: about 4.9 down
  EXPECT_NEAR(body->transform()->position().y, 10 - 4.9f, 0.2f);
  // A contact with its own collider would push the crate aside or hold it up, so x must stay 0
  // while y falls freely.
  EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
}

TEST(RigidbodyTest, SettingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  World world;
  Rigidbody* body = MakeBody(world, Vector3::zero(), 1, false);
  body->SetVelocity(Vector3(1, 0, 0));
  world.Step(kStep);
  body->transform()->SetPosition(Vector3(0, 0, 10));
  world.Step(kStep);
  EXPECT_NEAR(body->transform()->position().z, 10.0f, 1e-4f);
  // The move sets x back to 0, and the kept velocity then carries the body 1 * 0.02 in the
  // following step.
  EXPECT_NEAR(body->transform()->position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
