/*
 * Steps the movement components frame by frame and compares where they stand with values worked
 * out from game time. The base fixture gives each test a fresh world at 0.125 s a frame, so eight
 * frames make a second. A test adds a component, sets its public fields, steps the world and reads
 * the transform. The random generator and the time scale are not part of the world, so the fixture
 * seeds the first before a test and resets the second after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/utility/ChaseCam.h"
#include "framework/utility/DepthTexture.h"
#include "framework/utility/RotateAnimation.h"
#include "framework/utility/SimpleRotator.h"
#include "framework/utility/SineMoveAnimation.h"
#include "framework/utility/WaypointTest.h"

namespace Vandrel::Utility {
namespace {

using engine::Vector3;

// Frames of an eighth of a second of game time, which adds up without rounding.
class MotionTest : public ::testing::Test {
 protected:
  // With a fixed seed, the random draws made during a test repeat from run to run.
  MotionTest() { engine::Random::InitState(7); }
  // Some tests stop or slow game time; without this reset the next test would start with their
  // scale.
  ~MotionTest() override { engine::Time::SetTimeScale(1); }

  // Makes an object that serves only as a place to move to. The world holds it, so the returned
  // pointer is good no longer than the world.
  engine::Transform* Point(const char* name, Vector3 at) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetPosition(at);
    return object->transform();
  }
  // Steps until game time reaches `seconds`.
  void RunTo(double seconds) {
    while (engine::Time::timeAsDouble() < seconds - 1e-6) world.Step();
  }

  engine::World world{std::make_unique<engine::FixedClock>(0.125)};
};

// A chase camera at the origin with target points at x = 10 and x = 20 and no shake.
class ChaseCamTest : public MotionTest {
 protected:
  ChaseCamTest() {
    cam = world.CreateObject("Camera")->AddComponent<ChaseCam>();
    cam->moveTo = {Point("First", {10, 0, 0}), Point("Second", {20, 0, 0})};
    cam->shakeDuration = 0;
  }

  ChaseCam* cam = nullptr;
};

TEST_F(ChaseCamTest, SetCameraModeTakesOnlyAnIndexOfTheTargetPoints) {
  struct Case {
    int mode;
    int expected;
  };
  // The cases run in order on one camera, so a refused index must leave the mode before it: 2 and
  // -1 keep 1, and after 0 is accepted, 2 keeps 0.
  for (Case c : {Case{1, 1}, Case{2, 1}, Case{-1, 1}, Case{0, 0}, Case{2, 0}}) {
    cam->SetCameraMode(c.mode);
    EXPECT_EQ(cam->cameraMode(), c.expected) << "after SetCameraMode(" << c.mode << ")";
  }
}

TEST_F(ChaseCamTest, GlidesToTheSelectedPointWithoutOvershooting) {
  cam->SetCameraMode(1);
  float last = 0;
  // Forty frames are 5 s. Checking each frame, not just the last, catches a swing past 20 that
  // later comes back.
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    const float x = cam->transform()->position().x;
    EXPECT_GE(x, last);
    EXPECT_LE(x, 20);
    last = x;
  }
  EXPECT_NEAR(last, 20, 0.01);
}

TEST_F(ChaseCamTest, RotationSpeedReturnsToItsValueAtCreation) {
  cam->chaseTime = 3;
  cam->DisableRotation();
  EXPECT_FLOAT_EQ(cam->chaseTime, 2);
  // Restores 0.5, the value at creation, and not the 3 assigned above.
  cam->EnableRotation();
  EXPECT_FLOAT_EQ(cam->chaseTime, 0.5f);
}

TEST_F(ChaseCamTest, AShakeJittersAroundThePlaceItStartedForHalfASecondThenGlidesBack) {
  world.StepSeconds(5);  // at the first point
  const Vector3 rest = cam->transform()->localPosition();
  cam->Shake();
  world.Step();
  EXPECT_LE(Vector3::Distance(cam->transform()->localPosition(), rest), cam->shakeAmount);
  EXPECT_NE(cam->transform()->localPosition(), rest);
  // With the step above this makes 0.375 s of the shake; the next step brings it to 0.5 s.
  world.StepFrames(2);
  EXPECT_GT(cam->shakeDuration, 0);
  world.Step();
  EXPECT_LE(cam->shakeDuration, 0) << "0.5 s of game time ends the shake";
  world.StepSeconds(3);
  EXPECT_NEAR(Vector3::Distance(cam->transform()->position(), {10, 0, 0}), 0, 0.01);
}

TEST_F(MotionTest, AChaseCamWithoutTargetPointsRunsItsShakeDownWithoutMoving) {
  auto* cam = world.CreateObject("Camera")->AddComponent<ChaseCam>();
  cam->transform()->SetPosition({1, 2, 3});
  cam->Shake();
  // Six frames are 0.75 s, longer than the shake, so the countdown has to finish even with no
  // point to return to.
  world.StepFrames(6);
  EXPECT_LE(cam->shakeDuration, 0);
  EXPECT_EQ(cam->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(MotionTest, SimpleRotatorTurnsAtItsSpeedOnGameTime) {
  auto* rotator = world.CreateObject("Rotor")->AddComponent<SimpleRotator>();
  rotator->rotationSpeed = {0, 90, 0};
  RunTo(1);
  EXPECT_NEAR(rotator->transform()->eulerAngles().y, 90, 1e-3);
  engine::Time::SetTimeScale(0);
  world.StepFrames(5);
  EXPECT_NEAR(rotator->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(MotionTest, RotateAnimationRunsASawtoothOfItsAngles) {
  auto* spin = world.CreateObject("Spin")->AddComponent<RotateAnimation>();
  spin->speed = 0.5f;
  spin->from = {0, 0, 0};
  spin->to = {0, 80, 0};
  spin->ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    double time;
    float yaw;
  };
  // At speed 0.5 one sweep takes 2 s. After 0.5 s a quarter is done, 0.25 * 80 = 20 degrees; at 2
  // s the angle jumps back to 0 instead of turning back.
  for (Case c : {Case{0.5, 20}, Case{1, 40}, Case{1.5, 60}, Case{2, 0}}) {
    RunTo(c.time);
    EXPECT_NEAR(spin->transform()->localEulerAngles().y, c.yaw, 1e-3) << "at " << c.time << " s";
  }
}

TEST_F(MotionTest, SineMoveAnimationGoesToTheEndAndBackAndRestartsWhenEnabledAgain) {
  auto* mover = world.CreateObject("Mover")->AddComponent<SineMoveAnimation>();
  mover->speed = 1;
  mover->startPos = {0, 0, 0};
  mover->endPos = {4, 0, 0};
  mover->ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    double time;
    float x;
  };
  // At speed 1 the way out takes 1 s and the way back another, so x is 2 at both 0.5 s and 1.5 s.
  for (Case c : {Case{0.5, 2}, Case{1, 4}, Case{1.5, 2}, Case{2, 0}}) {
    RunTo(c.time);
    EXPECT_NEAR(mover->transform()->localPosition().x, c.x, 1e-3) << "at " << c.time << " s";
  }
  mover->SetEnabled(false);
  RunTo(2.5);
  EXPECT_NEAR(mover->transform()->localPosition().x, 0, 1e-3) << "it stands while disabled";
  mover->SetEnabled(true);
  // The expected 4 is where the cycle stands at 3 s of game time, one and a half rounds of 2 s.
  // Half a second counted from the enabling at 2.5 s would give only 2.
  RunTo(3);
  EXPECT_NEAR(mover->transform()->localPosition().x, 4, 1e-3);
}

TEST_F(MotionTest, AWaypointLegOfTenAtSpeedFiveTakesTwoSecondsOfGameTime) {
  auto* walker = world.CreateObject("Walker")->AddComponent<WaypointTest>();
  walker->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // A and B share a place, which makes the second leg 0 long; the last leg is 5 long.
  walker->waypoints = {Point("A", {10, 0, 0}), Point("B", {10, 0, 0}), Point("C", {10, 5, 0})};
  world.Step();          // sets out
  // The step before only starts the walk, so 15 frames of movement give 1.875 * 5 = 9.375.
  world.StepFrames(15);  // 1.875 s
  EXPECT_FLOAT_EQ(walker->transform()->position().x, 9.375f);
  world.Step();  // 2 s
  EXPECT_EQ(walker->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(walker->currentWaypoint(), 2) << "a leg of length 0 takes no frame";
  world.StepFrames(4);  // half of the last leg
  engine::Time::SetTimeScale(0);
  world.Step();
  const Vector3 paused = walker->transform()->position();
  EXPECT_GT(paused.y, 0);
  world.StepFrames(5);
  EXPECT_EQ(walker->transform()->position(), paused) << "at time scale 0 it stands";
  engine::Time::SetTimeScale(1);
  world.StepFrames(20);
  EXPECT_EQ(walker->transform()->position(), Vector3(10, 5, 0));
  // One past the last index, 2, marks the end of the walk.
  EXPECT_EQ(walker->currentWaypoint(), 3);
}

TEST_F(MotionTest, DepthTextureSwitchesOnTheDepthOfItsCamera) {
  engine::GameObject* object = world.CreateObject("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  object->AddComponent<DepthTexture>();
  world.Step();
  EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
}

}  // namespace
}  // namespace Vandrel::Utility
