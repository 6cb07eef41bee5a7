/*
 * Checks where a virtual camera places itself from its follow and look-at targets, and that the
 * main camera takes over that pose. The tests move a target, step the fixture's world at 0.05 s a
 * frame and compare the transforms with values worked out by hand. Order matters in the damped
 * tests: one step has to run before the target moves, because the first placement is a snap and
 * only later moves are damped. Tests that switch cameras use ChangeCamera, whose index is the
 * order in which the cameras were made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/vcam/VcamTestSupport.h"

namespace engine {
namespace {

class VirtualCameraTest : public vcamtest::VcamFixture {
 protected:
  // A target object at `position`.
  Transform* MakeTarget(Vector3 position) {
    Transform* target = world.CreateObject("Ferry")->transform();
    target->SetPosition(position);
    return target;
  }

  // A camera that follows and looks at `target` from 5 up and 10 back.
  VirtualCamera* MakeTracker(const std::string& name, Transform* target) {
    VirtualCamera* camera = MakeCamera(name, Vector3(0, 0, 0));
    camera->follow = target;
    camera->lookAt = target;
    camera->followOffset = Vector3(0, 5, -10);
    return camera;
  }
};

TEST_F(VirtualCameraTest, FollowKeepsTheOffsetAndLookAtFacesTheTarget) {
  Transform* target = MakeTarget(Vector3(5, 0, 5));
  VirtualCamera* camera = MakeTracker("Close-up", target);
  struct Case {
    Vector3 target;
  };
  const Case cases[] = {{Vector3(5, 0, 5)}, {Vector3(10, 0, 5)}, {Vector3(-3, 2, 40)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.target.ToString());
    target->SetPosition(c.target);
    world.Step();
    const Vector3 expected = c.target + Vector3(0, 5, -10);
    EXPECT_TRUE(Near(camera->transform()->position(), expected, 1e-4f));
    // The offset is constant, so the direction from camera to target is the offset negated, and
    // the same forward is expected wherever the target stands.
    EXPECT_TRUE(Near(camera->transform()->forward(), Vector3(0, -5, 10).normalized(), 1e-4f));
    EXPECT_TRUE(Near(MainPosition(), expected, 1e-4f));
    EXPECT_TRUE(SameRotation(MainRotation(), camera->transform()->rotation()));
  }
}

TEST_F(VirtualCameraTest, DampingClosesTheGapAtItsTimeConstant) {
  Transform* target = MakeTarget(Vector3(0, 0, 0));
  VirtualCamera* camera = MakeTracker("Damped", target);
  // Following alone is measured here; without a look-at target the turn plays no part.
  camera->lookAt.reset();
  camera->followDamping = 0.5f;
  world.Step();  // the first step snaps
  ASSERT_TRUE(Near(camera->transform()->position(), Vector3(0, 5, -10)));

  target->SetPosition(Vector3(10, 0, 0));
  struct Case {
    int frames;  // of 0.05 s since the target moved
  };
  const Case cases[] = {{1}, {10}, {20}, {60}};
  int stepped = 0;
  for (const Case& c : cases) {
    // The count carries over between cases, so 10 means ten frames since the move, not ten more
    // after the previous case.
    for (; stepped < c.frames; ++stepped) world.Step();
    // After 10 frames 0.5 s have passed, one time constant, so 1 - 1/e = 0.632 of the gap is
    // closed and x is about 6.32. After 60 frames it is about 9.98.
    const float closed = 1.0f - std::exp(-c.frames * 0.05f / 0.5f);
    EXPECT_NEAR(camera->transform()->position().x, 10.0f * closed, 1e-3f) << c.frames;
  }
}

TEST_F(VirtualCameraTest, LookAtDampingTurnsPartWayEachFrame) {
  Transform* target = MakeTarget(Vector3(0, 0, 10));
  VirtualCamera* camera = MakeCamera("Watcher", Vector3(0, 0, 0));
  camera->lookAt = target;
  camera->lookAtDamping = 0.5f;
  world.Step();
  ASSERT_TRUE(Near(camera->transform()->forward(), Vector3(0, 0, 1), 1e-5f));

  target->SetPosition(Vector3(10, 0, 0));  // 90 degrees to the right
  world.StepFrames(10);
  const float turned = Quaternion::Angle(Quaternion::identity(), camera->transform()->rotation());
  // Ten frames are again one time constant, so the turn is 0.632 of 90, about 56.9 degrees.
  EXPECT_NEAR(turned, 90.0f * (1.0f - std::exp(-1.0f)), 0.05f);
}

TEST_F(VirtualCameraTest, CameraSwitchedToStartsWhereItsTargetsPutIt) {
  Transform* target = MakeTarget(Vector3(0, 0, 0));
  MakeCamera("Map", Vector3(0, 100, 0));
  VirtualCamera* closeUp = MakeTracker("Close-up", target);
  // With this damping a single frame would close only about 5% of the gap, leaving x near 2.4.
  // Reaching 50 in one step therefore shows that switching on snaps.
  closeUp->followDamping = 1.0f;
  ChangeCamera(0);
  world.Step();
  target->SetPosition(Vector3(50, 0, 0));  // moves while the close-up is off
  world.StepFrames(3);

  ChangeCamera(1);
  world.Step();
  EXPECT_TRUE(Near(closeUp->transform()->position(), Vector3(50, 5, -10), 1e-4f));
}

TEST_F(VirtualCameraTest, CameraLeftBehindKeepsFollowingDuringTheBlend) {
  Transform* ferry = MakeTarget(Vector3(0, 0, 0));
  VirtualCamera* closeUp = MakeTracker("Close-up", ferry);
  MakeCamera("Map", Vector3(0, 100, 0));
  // The close-up was made first here, so it is index 0 and the map index 1, the reverse of the
  // test above.
  ChangeCamera(0);
  world.Step();
  ChangeCamera(1);
  world.Step();
  ferry->SetPosition(Vector3(8, 0, 0));
  world.Step();
  // The close-up's object is already inactive, so the blend has to be running still for its
  // position to be expected to change.
  EXPECT_TRUE(brain->isBlending());
  EXPECT_TRUE(Near(closeUp->transform()->position(), Vector3(8, 5, -10), 1e-4f));
}

TEST_F(VirtualCameraTest, DestroyedTargetIsDroppedAndTheCameraStays) {
  Transform* ferry = MakeTarget(Vector3(4, 0, 4));
  VirtualCamera* camera = MakeTracker("Close-up", ferry);
  world.Step();
  const Vector3 last = camera->transform()->position();
  const Quaternion facing = camera->transform()->rotation();

  world.Destroy(ferry->gameObject());
  world.Step();
  EXPECT_FALSE(camera->follow);
  EXPECT_FALSE(camera->lookAt);
  world.StepFrames(3);
  EXPECT_TRUE(Near(camera->transform()->position(), last));
  EXPECT_TRUE(SameRotation(camera->transform()->rotation(), facing));
  EXPECT_TRUE(Near(MainPosition(), last));

  // Only follow is set again. The camera reaches the new target's offset in one step, with look-at
  // still empty.
  Transform* next = MakeTarget(Vector3(-6, 0, 0));
  camera->follow = next;
  world.Step();
  EXPECT_TRUE(Near(camera->transform()->position(), Vector3(-6, 5, -10), 1e-4f));
}

}  // namespace
}  // namespace engine
