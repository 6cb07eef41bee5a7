/*
 * Checks which virtual camera is shown after direct changes, level events and waits, and what the
 * shared close-up follows. The fixture builds the rig but does not load the scene, so tests that
 * raise events first call OnSceneLoadComplete, which also starts the one-second timer to the start
 * view. The rig is indexed by number, and one camera is shown at a time. The last test covers a
 * separate follow camera that does not use the rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "ferries/FerryFixture.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "gameplay/scenery/CameraController.h"

namespace ferries_testing {
namespace {

using Managers::Events::IntArgs;

class CameraSystemTest : public FerryFixture {
 protected:
  CameraSystemTest() { MakeCameras(); }

  void Zoom(int index) { Raise(EventTypes::ZoomToShip, std::make_shared<IntArgs>(index)); }
  // The camera system's own answer, set against the fixture's ShownCamera to prove that both
  // agree.
  engine::VirtualCamera* Live() {
    return world.Service<engine::VirtualCameraSystem>().LiveCamera();
  }
};

// One step of a camera scenario.
struct CameraStep {
  enum Kind { Load, Change, Zoom, ZoomOut, Fail, Wait, Paused } kind;
  // A camera index, seconds or a time scale, depending on the kind; kinds without a parameter
  // leave it 0.
  float value = 0;
};

struct CameraCase {
  std::string name;
  std::vector<CameraStep> steps;
  int shown;  // the one camera shown at the end
  friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }
};

class CameraSwitchTest : public CameraSystemTest,
                         public ::testing::WithParamInterface<CameraCase> {};

// Plays the steps in order and looks once at the end. Only Wait advances time, so neighbouring
// steps without one fall into the same frame.
TEST_P(CameraSwitchTest, ShowsOneCamera) {
  for (const CameraStep& step : GetParam().steps) {
    switch (step.kind) {
      case CameraStep::Load:
        cameras->OnSceneLoadComplete();
        break;
      case CameraStep::Change:
        cameras->ChangeCamera(static_cast<int>(step.value));
        break;
      case CameraStep::Zoom:
        Zoom(static_cast<int>(step.value));
        break;
      case CameraStep::ZoomOut:
        Raise(EventTypes::ZoomOutMap);
        break;
      case CameraStep::Fail:
        Raise(EventTypes::LevelFail);
        break;
      case CameraStep::Wait:
        StepFor(step.value);
        break;
      case CameraStep::Paused:
        engine::Time::SetTimeScale(step.value);
        break;
    }
  }
  world.Step();
  // Stops the test on a mismatch before the live camera is compared with the rig entry of the
  // expected index.
  ASSERT_EQ(ShownCamera(), GetParam().shown);
  EXPECT_EQ(Live(), cameras->Vcams[GetParam().shown].get());
}

using S = CameraStep;
// StartViewWhilePaused shows that the second is counted in real time, as a time scale of 0 does
// not stop it. In ZoomOutInTheFirstSecondThenStart the map comes at 0.5 s, yet the pending start
// view still takes over at 1 s. An index outside the rig, 7 or -1, keeps the camera shown before
// it.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraSwitchTest,
    ::testing::Values(
        CameraCase{"LoadViewAtOnce", {{S::Load}}, 2},
        CameraCase{"StartViewOneSecondLater", {{S::Load}, {S::Wait, 1.05f}}, 0},
        CameraCase{"StartViewWhilePaused", {{S::Paused, 0}, {S::Load}, {S::Wait, 1.05f}}, 0},
        CameraCase{"NotBeforeTheSecond", {{S::Load}, {S::Wait, 0.9f}}, 2},
        CameraCase{"TwoChangesInOneFrame", {{S::Change, 3}, {S::Change, 5}}, 5},
        CameraCase{"MapOnZoomOut", {{S::Load}, {S::Change, 3}, {S::ZoomOut}}, 1},
        CameraCase{"ZoomOutInTheFirstSecondThenStart",
                   {{S::Load}, {S::Wait, 0.5f}, {S::ZoomOut}, {S::Wait, 0.6f}},
                   0},
        CameraCase{"FailView", {{S::Load}, {S::Fail}}, 5},
        CameraCase{"CloseUpOnZoom", {{S::Load}, {S::Zoom, 3}}, 3},
        CameraCase{"ZoomZeroIsTheStartView", {{S::Load}, {S::Change, 1}, {S::Zoom, 0}}, 0},
        CameraCase{"IndexOutsideTheRigIgnored", {{S::Load}, {S::Change, 3}, {S::Zoom, 7}}, 3},
        CameraCase{"NegativeIndexIgnored", {{S::Change, 1}, {S::Change, -1}}, 1}),
    [](const auto& info) { return info.param.name; });

// A hold left over from the previous level would keep pop-ups shut in the new one, so loading
// clears it.
TEST_F(CameraSystemTest, SetUpStoresTheRigAndClearsTheHeldCloseUp) {
  game->skipzoom = true;
  cameras->OnSceneLoadComplete();
  EXPECT_EQ(hub->cameraSystem.get(), cameras);
  EXPECT_FALSE(game->skipzoom);
}

// After LevelRestart the zoom-out must no longer reach the rig; camera 3 stays instead of the map,
// camera 1, until the next load.
TEST_F(CameraSystemTest, HandlersAreLevelScoped) {
  cameras->OnSceneLoadComplete();
  cameras->ChangeCamera(3);
  Raise(EventTypes::LevelRestart);
  Raise(EventTypes::ZoomOutMap);
  world.Step();
  EXPECT_EQ(ShownCamera(), 3);
}

TEST_F(CameraSystemTest, OutOfRangeIndexIsLogged) {
  engine::LogCapture log;
  cameras->ChangeCamera(7);
  EXPECT_TRUE(log.Contains("no camera 7"));
}

// Both ferries use camera 3, so its targets have to be set anew at each zoom. They come from
// game->ActiveShip, which must therefore be assigned before the event is raised.
TEST_F(CameraSystemTest, SharedCloseUpFollowsTheFerryZoomedToLast) {
  cameras->OnSceneLoadComplete();
  ShipController* first = MakeFerry(engine::Vector3(-5, 0, 0));
  ShipController* second = MakeFerry(engine::Vector3(5, 0, 0));
  engine::VirtualCamera* closeUp = cameras->Vcams[3].get();
  game->ActiveShip = first->gameObject();
  Zoom(3);
  EXPECT_EQ(closeUp->follow.get(), first->transform());
  EXPECT_EQ(closeUp->lookAt.get(), first->transform());
  Raise(EventTypes::ZoomOutMap);
  game->ActiveShip = second->gameObject();
  Zoom(3);
  EXPECT_EQ(closeUp->follow.get(), second->transform());
  EXPECT_EQ(closeUp->lookAt.get(), second->transform());
  EXPECT_EQ(ShownCamera(), 3);
}

// With no living ferry to aim at, the zoom still shows the camera but must not clear its targets.
// The anchor stands for whatever was followed before.
TEST_F(CameraSystemTest, DestroyedFerryLeavesTheCloseUpItsTargets) {
  cameras->OnSceneLoadComplete();
  engine::GameObject* anchor = world.CreateObject("Anchor");
  engine::VirtualCamera* closeUp = cameras->Vcams[3].get();
  closeUp->follow = anchor->transform();
  ShipController* ferry = MakeFerry(engine::Vector3(0, 0, 0));
  game->ActiveShip = ferry->gameObject();
  world.DestroyImmediate(ferry->gameObject());
  world.Step();
  Zoom(3);
  world.Step();
  EXPECT_EQ(closeUp->follow.get(), anchor->transform());
  EXPECT_EQ(ShownCamera(), 3);
}

// Takes the target and the index directly, without an event or ActiveShip, and works before the
// scene is loaded.
TEST_F(CameraSystemTest, CloseUpForNowFollowsAndShows) {
  ShipController* ferry = MakeFerry(engine::Vector3(2, 0, 4));
  cameras->ZoomForNow(ferry->transform(), 4);
  EXPECT_EQ(cameras->Vcams[4]->follow.get(), ferry->transform());
  EXPECT_EQ(cameras->Vcams[4]->lookAt.get(), ferry->transform());
  EXPECT_EQ(ShownCamera(), 4);
}

// The first change asks for the missing camera itself; the second has to get past its empty slot
// while switching the others.
TEST_F(CameraSystemTest, DestroyedCameraInTheRigIsSkipped) {
  world.DestroyImmediate(cameras->Vcams[2]->gameObject());
  cameras->ChangeCamera(2);
  cameras->ChangeCamera(1);
  world.Step();
  EXPECT_EQ(ShownCamera(), 1);
}

TEST_F(CameraSystemTest, DumpShowsTheLiveCamerasIndex) {
  cameras->ChangeCamera(4);
  nlohmann::json dump = nlohmann::json::object();
  // The camera index goes into the top level of the dump, so no entry is passed.
  engine::StateReport report(dump, nullptr,
                             [](const engine::Vector3&) { return nlohmann::json(); });
  cameras->ReportState(report);
  EXPECT_EQ(dump["camera"], 4);
}

// FixedUpdate is called by hand, so each call is exactly one move and the positions can be worked
// out.
TEST_F(CameraSystemTest, FollowCameraClosesItsShareOfTheGapAndLooksAtTheTarget) {
  engine::GameObject* target = world.CreateObject("Target");
  target->transform()->SetPosition(engine::Vector3(10, 0, 0));
  engine::GameObject* eye = world.CreateObject("Eye");
  auto* follow = eye->AddComponent<CameraController>();
  follow->target = target->transform();
  follow->offset = engine::Vector3(0, 10, 0);
  follow->smoothSpeed = 0.5f;
  // The goal is the target plus the offset, (10, 10, 0). Half of the way from the origin gives (5,
  // 5, 0).
  follow->FixedUpdate();
  EXPECT_NEAR(eye->transform()->position().x, 5, 1e-4);
  EXPECT_NEAR(eye->transform()->position().y, 5, 1e-4);
  // Measured from the new position, since the camera turns after it has moved.
  const engine::Vector3 toTarget =
      (target->transform()->position() - eye->transform()->position()).normalized();
  EXPECT_NEAR(engine::Vector3::Dot(eye->transform()->forward(), toTarget), 1, 1e-4);
  // A share above 1 is cut to 1. Unclamped, x would overshoot to 5 + 3 * 5 = 20 instead of
  // stopping at 10.
  follow->smoothSpeed = 3;
  follow->FixedUpdate();
  EXPECT_NEAR(eye->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(eye->transform()->position().y, 10, 1e-4);
  // Without a target the camera stays where it was put.
  follow->target = nullptr;
  eye->transform()->SetPosition(engine::Vector3(1, 2, 3));
  follow->FixedUpdate();
  EXPECT_NEAR(eye->transform()->position().z, 3, 1e-4);
}

}  // namespace
}  // namespace ferries_testing
