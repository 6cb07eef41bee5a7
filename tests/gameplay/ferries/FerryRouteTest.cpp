/*
 * Draws ferry routes with simulated pointer input and checks how the ferry, its follower, the
 * drawn line and the shared event bus react. Input is only queued by the helpers, so a frame must
 * be stepped before its effect can be seen. A press on a ferry creates a line, drags add points to
 * it, and the release hands those points to the follower, which sails them one after another and
 * drops the line at the end. The tests cover refused presses and points, interrupted and overlong
 * routes, several ferries under way, and the links to the menus and cameras.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "ferries/FerryFixture.h"
#include "framework/events/IntArgs.h"
#include "gameplay/ferries/ShipDrawer.h"

namespace ferries_testing {
namespace {

using Managers::Events::IntArgs;

// Both counters run from construction on, so a test that cares about one phase only has to reset
// them first.
class FerryRouteTest : public FerryFixture {
 protected:
  FerryRouteTest() {
    MakeCameras();
    cameras->OnSceneLoadComplete();
    // Dragged points are found by casting the pointer's ray down, so open sea needs a surface for
    // it to hit.
    MakeWater();
    CountRaises(EventTypes::PlayerDrawing, drawing);
    CountRaises(EventTypes::DrawingStopped, stopped);
  }

  // Presses at the first point and drags through the others, a frame each, then lifts.
  void DrawRoute(const std::vector<engine::Vector2>& points, bool lift = true) {
    // Each pointer event gets its own frame so that each drag position can become a route point of
    // its own; several moves queued for one frame would not show that.
    Press(points[0].x, points[0].y);
    world.Step();
    for (size_t n = 1; n < points.size(); ++n) {
      Drag(points[n].x, points[n].y);
      world.Step();
    }
    if (!lift) return;
    Lift(points.back().x, points.back().y);
    world.Step();
  }
  // A straight drag up the water from the ferry at the origin, `count` points 2 apart.
  static std::vector<engine::Vector2> StraightUp(int count) {
    // The press point comes on top of `count`. The drags start at z = 3, just past the ferry's
    // hull, which ends at z = 2.5, and go on to 5, 7 and so on; a count of 5 ends at 11.
    std::vector<engine::Vector2> points{{0, 0}};
    for (int n = 1; n <= count; ++n) points.emplace_back(0, 2.0f * n + 1);
    return points;
  }
  static ShipDrawer* Drawer(ShipController* ship) {
    // Gives null when the ferry has no line, which is the case before a drawing and after the
    // route is finished or dropped.
    ShipFollower* follower = Follower(ship);
    return follower->lineToFollow ? follower->lineToFollow->GetComponent<ShipDrawer>() : nullptr;
  }
  ShipController* ReadyFerry(engine::Vector3 at = engine::Vector3(0, 0, 0)) {
    ShipController* ship = MakeFerry(at);
    // One frame passes before the ferry is handed out, so its components have run once before the
    // test presses on it.
    world.Step();
    return ship;
  }

  int drawing = 0;
  int stopped = 0;
};

// Whether a press on the ferry starts a route drawing.
struct PressCase {
  std::string name;
  ShipStates state;
  bool zoomedIn;
  bool draws;
  // Makes googletest name the case in its failure output instead of dumping the struct's bytes.
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class FerryPressTest : public FerryRouteTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FerryPressTest, StartsARouteOnlyWhenRoutableOnTheMap) {
  const PressCase& c = GetParam();
  ShipController* ship = ReadyFerry();
  if (c.zoomedIn) Raise(EventTypes::ZoomToShip, std::make_shared<IntArgs>(3));
  // Set after the zoom event, so the press meets the state named by the case whatever the event's
  // handlers did.
  ship->ShipStates = c.state;
  // A value other than the full 15 shows whether the press restarted the countdown. The same frame
  // also counts down once, so the result is 15 or 3 less one frame's time.
  ship->cd = 3;
  Press(0, 0);
  world.Step();
  ShipFollower* follower = Follower(ship);
  EXPECT_EQ(static_cast<bool>(follower->lineToFollow), c.draws);
  EXPECT_EQ(follower->clicked, c.draws);
  EXPECT_EQ(Wake(ship)->isPlaying(), c.draws);
  EXPECT_EQ(hud->ferryRoute->activeSelf(), !c.draws);
  EXPECT_FLOAT_EQ(ship->cd,
                  c.draws ? 15 - engine::Time::deltaTime() : 3 - engine::Time::deltaTime());
}

// The last case has a ferry that may move but a camera that is zoomed in, so the ferry's state
// alone does not decide whether a press draws.
INSTANTIATE_TEST_SUITE_P(Ferries, FerryPressTest,
                         ::testing::Values(PressCase{"CanMove", ShipStates::CanMove, false, true},
                                           PressCase{"Moving", ShipStates::Moving, false, false},
                                           PressCase{"CantMove", ShipStates::CantMove, false,
                                                     false},
                                           PressCase{"InPort", ShipStates::InPort, false, false},
                                           PressCase{"ZoomedIn", ShipStates::CanMove, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FerryRouteTest, DragAcrossTheWaterSailsTheFerryToItsEnd) {
  ShipController* ship = ReadyFerry();
  DrawRoute(StraightUp(5));
  EXPECT_EQ(drawing, 5) << "one PlayerDrawing per point";
  ShipFollower* follower = Follower(ship);
  // Five drags give five points: the press on the ferry itself adds none.
  ASSERT_EQ(follower->wayPoints.size(), 5u);
  EXPECT_FLOAT_EQ(follower->wayPoints[0].y, -0.5f) << "the ferry follows the displayed points";
  EXPECT_TRUE(follower->enabled());
  EXPECT_FALSE(follower->clicked);
  // At speed 10 the ferry covers about 3 units in this time, enough to pass the first point at z =
  // 3 but not the whole route.
  StepFor(0.3);
  EXPECT_EQ(follower->carState, CarState::Moving);
  EXPECT_LT(Drawer(ship)->lineRender->positionCount(), 5) << "passed points leave the line";
  {
    const std::vector<engine::Vector3>& drawn = Drawer(ship)->piontsForDraw;
    std::vector<engine::Vector3> shown;
    Drawer(ship)->lineRender->GetPositions(shown);
    // The follower's index and the line must move together: the points from `currentPoint` onward
    // are what is left to show.
    EXPECT_EQ(shown,
              std::vector<engine::Vector3>(drawn.begin() + follower->currentPoint, drawn.end()))
        << "the line shows exactly the points not yet passed";
  }
  // The 11 units take about 1.1 seconds in all, so the ferry has long arrived by now.
  StepFor(2.0);
  EXPECT_TRUE(follower->endPointReached);
  EXPECT_TRUE(follower->completed);
  EXPECT_EQ(follower->carState, CarState::CanMove);
  EXPECT_FALSE(follower->lineToFollow);
  EXPECT_FALSE(Wake(ship)->isPlaying());
  // It stops within one frame's move of the last point.
  const engine::Vector3 end = ship->transform()->position();
  EXPECT_NEAR(end.z, 11, 10.0 / 60);
  EXPECT_EQ(stopped, 1);
  const engine::Quaternion heading = ship->transform()->rotation();
  StepFor(0.5);
  EXPECT_NEAR((ship->transform()->position() - end).magnitude(), 0, 1e-5) << "stays at the end";
  EXPECT_NEAR(engine::Quaternion::Angle(heading, ship->transform()->rotation()), 0, 1e-3);
}

// A ferry drawn away from its port still lies in the port's waters for a while; its zoom
// control must not stay there to be pressed while it sails.
TEST_F(FerryRouteTest, SettingOffClosesThePopUpAndItStaysShutUnderWay) {
  ShipController* ship = ReadyFerry();
  // Set directly, without a port, so that the pop-up can open before the ferry sets off.
  ship->docked = true;
  ship->OpenPopUp();
  ASSERT_TRUE(ship->PopUp->activeSelf());
  DrawRoute(StraightUp(5));
  EXPECT_TRUE(Follower(ship)->sailing());
  EXPECT_FALSE(ship->PopUp->activeSelf());
  ship->OpenPopUp();  // as a zoom-out's delayed call would
  EXPECT_FALSE(ship->PopUp->activeSelf());
  StepFor(2.5);
  ASSERT_FALSE(Follower(ship)->sailing()) << "at the route's end";
  ship->OpenPopUp();
  EXPECT_TRUE(ship->PopUp->activeSelf());
}

TEST_F(FerryRouteTest, TwoPointReleaseDropsTheLineAndTheFerryStands) {
  ShipController* ship = ReadyFerry();
  // Starting from Moving gives the later check for CanMove something to prove, since ferries are
  // built in CanMove.
  Follower(ship)->carState = CarState::Moving;
  engine::LogCapture log;
  // Two points, at z = 3 and 5, are too few for a route; the three drawn at the end of this test
  // are accepted.
  DrawRoute(StraightUp(2));
  world.Step();
  ShipFollower* follower = Follower(ship);
  EXPECT_FALSE(follower->lineToFollow);
  EXPECT_FALSE(Wake(ship)->isPlaying());
  EXPECT_EQ(follower->carState, CarState::CanMove);
  StepFor(0.1);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(log.Contains("PlayerStoppedDrawing"));
  EXPECT_NEAR(ship->transform()->position().z, 0, 1e-4);
  DrawRoute(StraightUp(3));
  EXPECT_EQ(follower->wayPoints.size(), 3u) << "can be routed again";
}

TEST_F(FerryRouteTest, PointsOverAnotherFerryAreRefused) {
  // This hull covers z = 4.5 to 9.5. Of the drags at 3, 5, 7, 9, 11, 13 and 15, the three at 5, 7
  // and 9 fall on it, which leaves four points and a route that leads on beyond the other ferry.
  ReadyFerry(engine::Vector3(0, 0, 7));
  ShipController* ship = ReadyFerry();
  DrawRoute(StraightUp(7));
  const auto& points = Follower(ship)->wayPoints;
  ASSERT_EQ(points.size(), 4u);
  for (const engine::Vector3& point : points) EXPECT_GT(std::abs(point.z - 7), 2.5f);
}

TEST_F(FerryRouteTest, PressWhileSailingStopsAtOnceAndDropsTheOldLine) {
  ShipController* ship = ReadyFerry();
  DrawRoute(StraightUp(5));
  StepFor(0.4);
  ShipFollower* follower = Follower(ship);
  engine::GameObject* oldLine = follower->lineToFollow->gameObject();
  // The handle turns false once the object is destroyed, so the test can ask about the old line
  // without touching it.
  engine::Handle<engine::GameObject> old(oldLine);
  const engine::Vector3 at = ship->transform()->position();
  // The ferry has sailed on since the drawing, so the press must aim at its present position, not
  // at the origin.
  Press(at.x, at.z);
  world.Step();
  EXPECT_FALSE(old);
  // While the new route is being drawn the follower is switched off, which is why the ferry holds
  // its place for the next half second.
  EXPECT_FALSE(follower->enabled());
  EXPECT_TRUE(Wake(ship)->isPlaying()) << "the new wake plays";
  StepFor(0.5);
  EXPECT_NEAR((ship->transform()->position() - at).magnitude(), 0, 1e-4);
}

TEST_F(FerryRouteTest, RouteOfMoreThanFiveHundredPointsEndsAtItsFiveHundredth) {
  ShipController* ship = ReadyFerry();
  ShipFollower* follower = Follower(ship);
  Press(0, 0);
  world.Step();
  ShipDrawer* drawer = Drawer(ship);
  ASSERT_NE(drawer, nullptr);
  // The points are put straight into the drawer, which avoids 501 frames of dragging. Both lists
  // are filled in parallel: one at water height, the other at the -0.5 that the ferry follows.
  for (int n = 1; n <= 501; ++n) {
    drawer->pionts.emplace_back(0, 0, 0.1f * n);
    drawer->piontsForDraw.emplace_back(0, -0.5f, 0.1f * n);
  }
  drawer->lineRender->SetPositionCount(501);
  drawer->lineRender->SetPositions(drawer->piontsForDraw);
  Lift(0, 0);
  world.Step();
  ASSERT_EQ(follower->wayPoints.size(), 500u);
  // Each frame reaches at most the next point: 500 points take 500 frames.
  StepFor(9.0);
  EXPECT_TRUE(follower->completed);
  EXPECT_NEAR(ship->transform()->position().z, 50.0f, 1e-3);
}

TEST_F(FerryRouteTest, FirstOfTwoFerriesToArriveKeepsTheDrawingState) {
  ShipController* left = ReadyFerry(engine::Vector3(-10, 0, 0));
  ShipController* right = ReadyFerry(engine::Vector3(10, 0, 0));
  DrawRoute({{-10, 0}, {-10, 3}, {-10, 5}, {-10, 7}});
  DrawRoute({{10, 0}, {10, 3}, {10, 5}, {10, 7}, {10, 9}, {10, 11}, {10, 13}});
  // Discards the raises made while the two routes were drawn. `stopped` is left as it is, so the
  // check for 0 below also shows that neither release raised DrawingStopped.
  drawing = 0;
  while (!Follower(left)->endPointReached) world.Step();
  StepFor(0.05);
  // With the right ferry still under way, the left one's arrival raises PlayerDrawing again;
  // DrawingStopped waits for the last ferry to arrive.
  EXPECT_EQ(drawing, 1);
  EXPECT_EQ(stopped, 0);
  while (!Follower(right)->endPointReached) world.Step();
  StepFor(0.05);
  EXPECT_EQ(stopped, 1);
}

TEST_F(FerryRouteTest, DockingTestMarksTheFerryArrivedHalfASecondLaterEvenPaused) {
  ShipController* ship = ReadyFerry();
  ShipFollower* follower = Follower(ship);
  follower->carState = CarState::Moving;
  // With game time stopped, the delay can only run out if it is measured in real time. The checks
  // at 0.45 and 0.55 seconds lie on either side of it.
  engine::Time::SetTimeScale(0);
  engine::LogCapture log;
  follower->Test(0.5f);
  StepFor(0.45);
  EXPECT_FALSE(log.Contains("Trying"));
  StepFor(0.1);
  EXPECT_EQ(log.Count("Trying"), 1);
  EXPECT_TRUE(follower->endPointReached);
  EXPECT_EQ(follower->carState, CarState::CanMove);
  EXPECT_EQ(stopped, 1);
}

TEST_F(FerryRouteTest, FerriesJoinAndLeaveTheMenusList) {
  ShipController* ship = ReadyFerry();
  ASSERT_EQ(menu->activeships.size(), 1u);
  EXPECT_EQ(menu->activeships[0].get(), Follower(ship));
  Follower(ship)->carState = CarState::Moving;
  // One moving ferry in the list is enough to make the menu hide.
  EXPECT_TRUE(menu->ShouldHide());
  world.Destroy(ship->gameObject());
  // The list is checked after a further frame, which gives the destroyed ferry time to leave it.
  world.Step();
  EXPECT_TRUE(menu->activeships.empty());
}

TEST_F(FerryRouteTest, FocusZoomsWithTheCloseUpOfItsSide) {
  for (ShipSide side : {ShipSide::UpSide, ShipSide::DownSide}) {
    ShipController* ship = MakeFerry(engine::Vector3(0, 0, 0), ParkSizes::s5x3, side);
    int zoomed = -1;
    bus().Register(
        EventTypes::ZoomToShip,
        Managers::Events::EventHandler::Keyed(ship, 1,
                                              [&zoomed](const engine::EventArgsPtr& args) {
                                                zoomed = static_cast<IntArgs*>(args.get())->value;
                                              }),
        false);
    ship->GetComponent<ShipFocus>()->TriggerCam();
    EXPECT_EQ(game->ActiveShip.get(), ship->gameObject());
    // The expected numbers are the fixture's camera indexes: 6 for the top side and 3 for the
    // bottom side. Starting from -1 makes a missing event fail here.
    EXPECT_EQ(zoomed, side == ShipSide::UpSide ? 6 : 3);
    EXPECT_TRUE(game->ZoomInState);
    EXPECT_EQ(ShownCamera(), zoomed);
    // Showing the right camera is not enough: it must also track this ferry, or the close-up would
    // stay where the camera last was.
    EXPECT_EQ(cameras->Vcams[zoomed]->follow.get(), ship->transform());
  }
}

}  // namespace
}  // namespace ferries_testing
