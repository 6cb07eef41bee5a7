/*
 * Switches between virtual cameras and checks what the brain makes of it: which camera is active,
 * whether a blend runs, and the position, rotation and lens the main camera ends up with. A switch
 * takes effect at the next world step, which shows the blend at weight 0; later steps of 0.05 s
 * carry it on. ChangeCamera picks by index from the fixture's list of cameras, so the order in
 * which a test makes them matters. Blend settings have to be in place before the switch they are
 * meant for.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/vcam/VcamTestSupport.h"

namespace engine {
namespace {

using vcamtest::Driver;

class CameraBrainTest : public vcamtest::VcamFixture {
 protected:
  // Cameras A (origin, facing +z, 40 degrees) and B (10 along x, turned 90, 80 degrees),
  // A cut to, then a switch to B whose blend starts this frame.
  void StartBlendFromAToB() {
    // Empties the list so that A and B are again 0 and 1 when a test calls this more than once.
    cameras.clear();
    a = MakeCamera("A", Vector3(0, 0, 0), 0.0f, 40.0f);
    b = MakeCamera("B", Vector3(10, 0, 0), 90.0f, 80.0f);
    // The caller's blend is set aside while A is cut to, so A is fully in view whatever was live
    // before. It is put back only after the step that makes A live, in time for the switch to B.
    const CameraBlend authored = brain->defaultBlend;
    brain->defaultBlend.style = BlendStyle::Cut;
    ChangeCamera(0);
    world.Step();
    brain->defaultBlend = authored;
    ChangeCamera(1);
    world.Step();
  }

  // The main camera shows the view `weight` of the way from A to B.
  void ExpectBlendWeight(float weight) {
    // At weight 0.5 this expects (5, 0, 0), a turn of 45 degrees and a field of view of 60. The
    // lens is checked both as the brain reports it and as it was last applied.
    EXPECT_TRUE(Near(MainPosition(), Vector3(10.0f * weight, 0, 0), 1e-4f)) << weight;
    EXPECT_TRUE(SameRotation(MainRotation(), Quaternion::Euler(0, 90.0f * weight, 0), 0.01f));
    EXPECT_NEAR(brain->lens().fieldOfView, 40.0f + 40.0f * weight, 1e-3f);
    ASSERT_FALSE(appliedLenses.empty());
    EXPECT_NEAR(appliedLenses.back().fieldOfView, 40.0f + 40.0f * weight, 1e-3f);
  }

  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, FirstCameraIsCutTo) {
  MakeCamera("A", Vector3(1, 2, 3), 30.0f, 50.0f);
  world.Step();
  EXPECT_EQ(brain->activeCamera(), cameras[0]);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_TRUE(Near(MainPosition(), Vector3(1, 2, 3)));
  EXPECT_TRUE(SameRotation(MainRotation(), Quaternion::Euler(0, 30, 0)));
  // One step applies the lens exactly once.
  ASSERT_EQ(appliedLenses.size(), 1u);
  EXPECT_FLOAT_EQ(appliedLenses[0].fieldOfView, 50.0f);
}

TEST_F(CameraBrainTest, DefaultBlendEasesInAndOutOverOneSecond) {
  StartBlendFromAToB();
  struct Case {
    int frame;  // frames of 0.05 s since the blend started
    float weight;
    bool blending;
  };
  // Smooth step: 3t^2 - 2t^3; a linear blend would give 0.25 and 0.75 at the quarters.
  const Case cases[] = {
      {0, 0.0f, true},      {5, 0.15625f, true}, {10, 0.5f, true},
      {15, 0.84375f, true}, {20, 1.0f, false},   {25, 1.0f, false},
  };
  // Carries on from row to row, so the rows must be in rising order of frames.
  int frame = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame);
    for (; frame < c.frame; ++frame) world.Step();
    ExpectBlendWeight(c.weight);
    EXPECT_EQ(brain->isBlending(), c.blending);
    EXPECT_EQ(brain->activeCamera(), b);
  }
}

TEST_F(CameraBrainTest, AuthoredBlendStyleAndTimeAreHonoured) {
  struct Case {
    BlendStyle style;
    float time;
    int frames;  // after the start of the blend
    float weight;
  };
  // Linear is half way at 1 s of 2 and at 0.25 s of 0.5. At half time EaseIn has reached 0.25 and
  // EaseOut 0.75. A cut ignores its time, and a blend of 0 s acts as a cut, so both show B on the
  // first frame.
  const Case cases[] = {
      {BlendStyle::Linear, 2.0f, 20, 0.5f},  {BlendStyle::Linear, 0.5f, 5, 0.5f},
      {BlendStyle::EaseIn, 1.0f, 10, 0.25f}, {BlendStyle::EaseOut, 1.0f, 10, 0.75f},
      {BlendStyle::Cut, 1.0f, 0, 1.0f},      {BlendStyle::EaseInOut, 0.0f, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(c.style) << " over " << c.time
                                    << " s, " << c.frames << " frames in");
    brain->defaultBlend.style = c.style;
    brain->defaultBlend.time = c.time;
    StartBlendFromAToB();
    world.StepFrames(c.frames);
    ExpectBlendWeight(c.weight);
    // Switched off so that this case's cameras do not compete with the next pair.
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
  }
}

TEST_F(CameraBrainTest, TwoSwitchesInOneFrameLeaveOnlyTheSecondLive) {
  VirtualCamera* first = MakeCamera("First", Vector3(0, 0, 0));
  MakeCamera("Second", Vector3(0, 50, 0));
  VirtualCamera* third = MakeCamera("Third", Vector3(20, 0, 0));
  ChangeCamera(0);
  world.Step();

  bool switched = false;
  // Both switches are made from a component's update, so they fall within one frame. The flag
  // keeps later frames from switching again and restarting the blend.
  world.CreateObject("Driver")->AddComponent<Driver>()->onUpdate = [this, &switched] {
    if (switched) return;
    ChangeCamera(1);
    ChangeCamera(2);
    switched = true;
  };
  world.Step();
  EXPECT_EQ(brain->activeCamera(), third);
  // ChangeCamera leaves just the chosen camera's object active.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cameras[i]->gameObject()->activeSelf(), i == 2) << cameras[i]->name();
  }
  // The blend leaves the first camera for the third; the second is never on the way.
  EXPECT_TRUE(Near(MainPosition(), first->transform()->position()));
  for (int frame = 0; frame < 20; ++frame) {
    world.Step();
    // Only the second camera is off y 0, at 50, so any share of it in the blend would lift the
    // view.
    EXPECT_FLOAT_EQ(MainPosition().y, 0.0f) << frame;
  }
  EXPECT_TRUE(Near(MainPosition(), Vector3(20, 0, 0)));
}

TEST_F(CameraBrainTest, LatestSwitchedOnWinsAndSwitchingItOffReturnsToTheOther) {
  VirtualCamera* near = MakeCamera("Near", Vector3(0, 0, 0));
  VirtualCamera* far = MakeCamera("Far", Vector3(0, 0, 100));
  world.Step();
  EXPECT_EQ(brain->activeCamera(), far);

  // Switching an object off and on again makes its camera the latest one.
  near->gameObject()->SetActive(false);
  near->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(brain->activeCamera(), near);
  EXPECT_TRUE(brain->isBlending());

  // Disabling the component is enough, with its object still active. The 25 frames are 1.25 s,
  // longer than the default blend of one second.
  near->SetEnabled(false);
  world.StepFrames(25);
  EXPECT_EQ(brain->activeCamera(), far);
  EXPECT_TRUE(Near(MainPosition(), Vector3(0, 0, 100), 1e-3f));
}

TEST_F(CameraBrainTest, InterruptedBlendStartsFromTheViewReached) {
  StartBlendFromAToB();
  world.StepFrames(10);  // half way: (5, 0, 0), turned 45
  const Vector3 reached = MainPosition();
  const Quaternion turned = MainRotation();
  ASSERT_TRUE(Near(reached, Vector3(5, 0, 0), 1e-4f));

  // C has the turn and field of view already reached, 45 and 40 + 20 = 60, so only the height
  // changes in the new blend: 0 at its start, 20 half way and 40 at the end.
  VirtualCamera* c = MakeCamera("C", Vector3(5, 40, 0), 45.0f, 60.0f);
  ChangeCamera(2);
  world.Step();
  EXPECT_EQ(brain->activeCamera(), c);
  EXPECT_TRUE(Near(MainPosition(), reached, 1e-4f));
  EXPECT_TRUE(SameRotation(MainRotation(), turned, 0.01f));
  EXPECT_NEAR(brain->lens().fieldOfView, 60.0f, 1e-3f);

  world.StepFrames(10);
  EXPECT_TRUE(Near(MainPosition(), Vector3(5, 20, 0), 1e-3f));
  world.StepFrames(10);
  EXPECT_TRUE(Near(MainPosition(), Vector3(5, 40, 0), 1e-4f));
  EXPECT_FALSE(brain->isBlending());
}

TEST_F(CameraBrainTest, CameraAfterADestroyedOneIsCutTo) {
  // A level unloaded at once: its camera is gone when the next level's comes on.
  VirtualCamera* old = MakeCamera("Old level", Vector3(0, 0, 0));
  world.Step();
  // The old camera is gone before the new one is made, so the brain has no view to blend from.
  world.DestroyImmediate(old->gameObject());
  MakeCamera("New level", Vector3(0, 0, 30));
  world.Step();
  EXPECT_FALSE(brain->isBlending());
  EXPECT_TRUE(Near(MainPosition(), Vector3(0, 0, 30)));
}

TEST_F(CameraBrainTest, BlendGoesOnWhenTheCameraItLeftIsDestroyed) {
  VirtualCamera* old = MakeCamera("Old", Vector3(0, 0, 0));
  world.Step();
  MakeCamera("New", Vector3(0, 0, 30));
  world.Destroy(old->gameObject());  // at the end of this frame, after the blend began
  world.Step();
  EXPECT_TRUE(brain->isBlending());
  // Ten frames are half of the default blend, so the view is half way from z 0 to 30, although the
  // camera at z 0 no longer exists.
  world.StepFrames(10);
  EXPECT_TRUE(Near(MainPosition(), Vector3(0, 0, 15), 1e-3f));
  world.StepFrames(10);
  EXPECT_TRUE(Near(MainPosition(), Vector3(0, 0, 30), 1e-4f));
}

TEST_F(CameraBrainTest, BlendFollowsTheBrainsClock) {
  struct Case {
    bool ignoreTimeScale;
    float weightAfterTenPausedFrames;
  };
  // Ten frames are 0.5 s of real time, half of the default blend, but no game time at all while
  // the scale is 0.
  const Case cases[] = {{false, 0.0f}, {true, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ignoreTimeScale ? "real time" : "game time");
    brain->ignoreTimeScale = c.ignoreTimeScale;
    Time::SetTimeScale(1.0f);
    StartBlendFromAToB();
    Time::SetTimeScale(0.0f);
    world.StepFrames(10);
    ExpectBlendWeight(c.weightAfterTenPausedFrames);
    // The time scale is global, so it is put back for the next case and for other tests.
    Time::SetTimeScale(1.0f);
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
  }
}

TEST_F(CameraBrainTest, NoLiveCameraKeepsTheViewWhereItIs) {
  MakeCamera("Only", Vector3(3, 4, 5));
  world.Step();
  cameras[0]->gameObject()->SetActive(false);
  // Moved by hand after its camera went off: a brain that still followed that camera would pull
  // the view back to (3, 4, 5).
  brain->transform()->SetPosition(Vector3(9, 9, 9));
  const size_t lensCalls = appliedLenses.size();
  world.StepFrames(3);
  EXPECT_TRUE(Near(MainPosition(), Vector3(9, 9, 9)));
  EXPECT_EQ(appliedLenses.size(), lensCalls);
  // The brain goes on naming the last camera as active, even with its object switched off.
  EXPECT_EQ(brain->activeCamera(), cameras[0]);
}

}  // namespace
}  // namespace engine
