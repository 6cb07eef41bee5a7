/*
 * Drives a LineDrawer through simulated presses, drags and lifts, then checks the route it lays
 * and the trip the ferry makes along it. MakeRoutedFerry wires one ferry at the origin, Route
 * plays a whole gesture with a world step per input, and Markers and Lines count spawned objects
 * by name, so leftovers show up even when the router's own list is empty. The parameterised cases
 * stop before the lift to inspect a half-drawn route. Waiting times elsewhere come from route
 * lengths at 20 units a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ferries/FerryFixture.h"
#include "framework/events/IntArgs.h"
#include "gameplay/ferries/LineDrawer.h"

namespace ferries_testing {
namespace {

class LineDrawerTest : public FerryFixture {
 protected:
  LineDrawerTest() { MakeWater(); }

  // A ferry routed by markers only: hull, controller and router, at the origin.
  LineDrawer* MakeRoutedFerry(float threshold = 2) {
    engine::GameObject* root = world.CreateObject("Ferry");
    root->SetTag("Ship");
    root->SetLayer(kShipLayer);
    root->AddComponent<engine::BoxCollider>()->size = engine::Vector3(3, 1, 5);
    ship = root->AddComponent<ShipController>();
    ship->ShipStates = ShipStates::CanMove;
    auto* router = root->AddComponent<LineDrawer>();
    router->lrprefab =
        engine::Assets::Load<engine::Prefab>("templates/ferries/MarkerRoute.template.json");
    router->wayPoint =
        engine::Assets::Load<engine::Prefab>("templates/ferries/Marker.template.json");
    // One bit per layer: the water, where markers may go, and the ferries, where they may not, are
    // both in the mask.
    router->layerMask = engine::LayerMask((1 << kWaterLayer) | (1 << kShipLayer));
    router->distanceThreshold = threshold;
    router->distanceray = 100;
    router->Ship = ship;
    world.Step();
    return router;
  }
  // Presses the ferry, drags through the points a frame each, and lifts.
  void Route(const std::vector<engine::Vector2>& points) {
    Press(0, 0);
    world.Step();
    for (const engine::Vector2& point : points) {
      // The step after each drag lets the router see this point before the next one replaces it.
      Drag(point.x, point.y);
      world.Step();
    }
    // An empty list has no back(), so the lift then falls on the origin, where the press was.
    Lift(points.empty() ? 0 : points.back().x, points.empty() ? 0 : points.back().y);
    world.Step();
  }
  int Markers() {
    int count = 0;
    world.ForEachObject(
        [&count](engine::GameObject& object) { count += object.name() == "Marker(Clone)"; });
    return count;
  }
  int Lines() {
    int count = 0;
    world.ForEachObject(
        [&count](engine::GameObject& object) { count += object.name() == "MarkerRoute(Clone)"; });
    return count;
  }

  ShipController* ship = nullptr;
};

// Which drag points become markers.
struct MarkerCase {
  std::string name;
  std::vector<engine::Vector2> drag;
  bool blocker;  // a second ferry lies at (0, 8)
  int markers;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class MarkerTest : public LineDrawerTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, PlacesMarkersFarEnoughApartOffTheFerries) {
  LineDrawer* router = MakeRoutedFerry(2);
  if (GetParam().blocker) {
    engine::GameObject* other = world.CreateObject("Other");
    other->SetTag("Ship");
    other->SetLayer(kShipLayer);
    // A hull 3 deep at z 8 spans 6.5 to 9.5, so the drag point at 8 falls on it while 4 and 12
    // stay clear.
    other->transform()->SetPosition(engine::Vector3(0, 0, 8));
    other->AddComponent<engine::BoxCollider>()->size = engine::Vector3(3, 1, 3);
  }
  Press(0, 0);
  world.Step();
  for (const engine::Vector2& point : GetParam().drag) {
    Drag(point.x, point.y);
    world.Step();
  }
  EXPECT_EQ(static_cast<int>(router->wayPoints.size()), GetParam().markers);
  // The index and the line's point count both run one ahead of the markers: 4 for three markers, 1
  // for none.
  EXPECT_EQ(router->wayIndex, GetParam().markers + 1);
  ASSERT_TRUE(router->lr);
  EXPECT_EQ(router->lr->positionCount(), GetParam().markers + 1);
  if (!router->wayPoints.empty()) {
    EXPECT_FLOAT_EQ(router->wayPoints[0]->transform()->position().y, 0) << "at the ferry's height";
  }
}

// The gap is measured from the last marker, not the last drag point: after the marker at 4, the
// points 5 and 5.9 are 1 and 1.9 away and are dropped, while 6 is exactly 2 away and counts. The
// ferry's own hull reaches z 2.5, so 0 and 1 place nothing.
INSTANTIATE_TEST_SUITE_P(
    Ferries, MarkerTest,
    ::testing::Values(MarkerCase{"TwoApartWithThresholdTwo", {{0, 4}, {0, 6}, {0, 8}}, false, 3},
                      MarkerCase{
                          "CloserThanTheThreshold", {{0, 4}, {0, 5}, {0, 5.9f}, {0, 6}}, false, 2},
                      MarkerCase{"OverAnotherFerry", {{0, 4}, {0, 8}, {0, 12}}, true, 2},
                      MarkerCase{"OnTheFerryItself", {{0, 0}, {0, 1}}, false, 0}),
    [](const auto& info) { return info.param.name; });

// The first leg runs along z and the second along x, so the heading tells whether the ferry
// turned: facing the last marker would bring forward.z down to about 0.
TEST_F(LineDrawerTest, TwoMarkersVisitedInOrderThenRemoved) {
  LineDrawer* router = MakeRoutedFerry();
  Route({{0, 4}, {6, 4}});
  EXPECT_EQ(ship->ShipStates, ShipStates::Moving);
  StepFor(0.2);  // 4 units at 20 a second
  EXPECT_NEAR(ship->transform()->position().z, 4, 0.05);
  EXPECT_NEAR(ship->transform()->forward().z, 1, 1e-3) << "turned toward marker 0";
  StepFor(0.3);  // 6 units on
  EXPECT_NEAR(ship->transform()->position().x, 6, 0.05);
  EXPECT_NEAR(ship->transform()->forward().z, 1, 1e-3) << "no turn toward the last marker";
  world.Step();
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
  EXPECT_TRUE(router->wayPoints.empty());
  EXPECT_EQ(router->currentWayPoint, 0);
  EXPECT_EQ(router->wayIndex, 1);
  EXPECT_EQ(Markers(), 0);
  EXPECT_EQ(Lines(), 0);
}

// The 8 units take 0.4 seconds, so 0.5 covers the trip and its clean-up. The zoom comes after the
// lift: the trip still finishes, but the ferry ends in CantMove instead of CanMove.
TEST_F(LineDrawerTest, EndsCantMoveWhenTheCameraZoomedInMeanwhile) {
  MakeRoutedFerry();
  Route({{0, 4}, {0, 8}});
  Raise(EventTypes::ZoomToShip, std::make_shared<Managers::Events::IntArgs>(0));
  StepFor(0.5);
  EXPECT_EQ(ship->ShipStates, ShipStates::CantMove);
  EXPECT_EQ(Markers(), 0);
}

// The 12 units take 0.6 seconds, so one step later the ferry is still under way. The press aims at
// its current position, so a refusal cannot come from missing the hull.
TEST_F(LineDrawerTest, PressWhileMovingPlacesAndStartsNothing) {
  LineDrawer* router = MakeRoutedFerry();
  Route({{0, 4}, {0, 8}, {0, 12}});
  world.Step();
  const engine::Vector3 at = ship->transform()->position();
  Press(at.x, at.z);
  world.Step();
  Drag(8, 8);
  world.Step();
  EXPECT_FALSE(router->clicked);
  EXPECT_EQ(router->wayPoints.size(), 3u);
  EXPECT_EQ(Lines(), 1);
}

TEST_F(LineDrawerTest, ReleaseWithoutMarkersEndsAtOnce) {
  LineDrawer* router = MakeRoutedFerry();
  Route({});
  world.Step();
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
  EXPECT_EQ(Lines(), 0);
  EXPECT_FALSE(router->lr);
  EXPECT_NEAR(ship->transform()->position().magnitude(), 0, 1e-5);
}

TEST_F(LineDrawerTest, OneMarkerRouteEndsThere) {
  MakeRoutedFerry();
  Route({{0, 4}});
  StepFor(0.3);
  EXPECT_NEAR(ship->transform()->position().z, 4, 1e-3);
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
  EXPECT_EQ(Markers(), 0);
  EXPECT_EQ(Lines(), 0);
}

// An ignored release leaves clicked set, so the second press arrives while the old route still
// exists. One line and no markers at the end show that the old route was cleared, not added to.
TEST_F(LineDrawerTest, SecondPressAfterAnIgnoredReleaseStartsOver) {
  LineDrawer* router = MakeRoutedFerry();
  world.Step();  // the ferry's controller hears the zoom from now on
  Press(0, 0);
  world.Step();
  Drag(0, 4);
  world.Step();
  // A zoom during the drag makes the ferry unroutable, so the release is ignored.
  Raise(EventTypes::ZoomToShip, std::make_shared<Managers::Events::IntArgs>(0));
  Lift(0, 4);
  world.Step();
  ASSERT_TRUE(router->clicked);
  Raise(EventTypes::ZoomOutMap);
  Press(0, 0);
  world.Step();
  world.Step();
  EXPECT_EQ(Lines(), 1);
  EXPECT_EQ(Markers(), 0);
  EXPECT_TRUE(router->wayPoints.empty());
}

// The route needs 0.9 seconds, so after 0.1 the ferry is about 2 units along with its three
// markers still ahead. The position is taken after docking, and movement beyond it would mean the
// route was still running.
TEST_F(LineDrawerTest, DockingInMidRouteStopsTheMarkers) {
  LineDrawer* router = MakeRoutedFerry();
  Route({{0, 6}, {0, 12}, {0, 18}});
  StepFor(0.1);
  ship->activePort = MakePort(ShipSide::UpSide, 14, engine::Vector3(0, 0, 30));
  ship->Docked();
  world.Step();
  const engine::Vector3 at = ship->transform()->position();
  StepFor(0.5);
  EXPECT_NEAR((ship->transform()->position() - at).magnitude(), 0, 1e-5);
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
  EXPECT_TRUE(router->wayPoints.empty());
  EXPECT_EQ(Markers(), 0);
  EXPECT_EQ(Lines(), 0);
}

}  // namespace
}  // namespace ferries_testing
