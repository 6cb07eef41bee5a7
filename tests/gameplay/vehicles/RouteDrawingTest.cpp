/*
 * Plays finger input on cars standing on open ground and checks the routes that result, from the
 * first press to the start of the drive. Screen coordinates map straight to world x and z, so a
 * drag to (3, 2) aims at the world point (3, 0, 2). The first table inspects a route in mid-drag,
 * before any release; the second inspects where a route ends once the finger lifts. The remaining
 * tests cover what the release does to the line and the car: a route with enough points is driven,
 * while a shorter one is dropped and the car can be pressed again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RouteFixture.h"

namespace Gameplay::Testing {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                  const char* what) {
  // The fatal check leaves only this helper, so the caller's later checks still run; without it
  // the loop could index past the end of a shorter list.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Non-fatal, so one run reports each point that is off. The tolerance absorbs float rounding.
    EXPECT_LT(Vector3::Distance(actual[i], expected[i]), 1e-4f)
        << what << " " << i << ": " << actual[i].ToString() << " instead of "
        << expected[i].ToString();
  }
}

struct TraceCase {
  const char* name;
  ShipSide side;
  // Copied to the car's snappedalready. When true, the route may run back past the car's start;
  // when false, it is clamped near it.
  bool parkedBefore;
  std::vector<Vector2> drags;     // finger positions after the press on the car
  std::vector<Vector3> recorded;  // the logical route
  // Pairs with recorded by index. An unclamped point is shown 0.3 lower in z on both banks: 2
  // becomes 1.7, and -2 becomes -2.3.
  std::vector<Vector3> shown;     // the displayed route
  Vector3 end;                    // where the route would end if released now
};

// A "Car" block beside the car's way, and a "Finish" strip to its left.
class TraceTest : public RouteFixture, public ::testing::WithParamInterface<TraceCase> {
 protected:
  TraceTest() {
    // Covers x 2.5 to 3.5 and z 3.5 to 4.5, so of the drags (3, 2), (3, 4) and (3, 5.2) only the
    // middle one lands on it and is left out of the route.
    MakeBox("Parked car", "Car", kCarLayer, Vector3(3, 0.4f, 4), Vector3(1, 0.8f, 1));
    // Covers x -5 to -3 and z 2 to 10. The drag to (-4, 3) is the first on the strip and is still
    // recorded; (-4, 5) and (-1, 8) are not, although the last is off the strip again.
    MakeBox("Finish", "Finish", kFinishLayer, Vector3(-4, 0, 6), Vector3(2, 0.1f, 8));
  }
};

TEST_P(TraceTest, TheFingerTraceBecomesTheRecordedAndTheDisplayedRoute) {
  const TraceCase& c = GetParam();
  LineFollower* car = MakeCar(Vector3(0, 0, 0), c.side);
  car->snappedalready = c.parkedBefore;
  // A top bank car is turned by 180 degrees, so its body reaches towards -z and the press has to
  // land at z -0.5 to hit it.
  const float ahead = c.side == ShipSide::UpSide ? -1.0f : 1.0f;
  Press(0.2f, 0.5f * ahead);
  // Each drag runs its own frame, so no finger position is merged with the next. Nothing is
  // released here, which keeps the route in its drawing state for the checks.
  for (const Vector2& finger : c.drags) Drag(finger.x, finger.y);
  NewPathSystem* route = Drawing(car);
  ASSERT_NE(route, nullptr);
  ExpectPoints(route->pionts, c.recorded, "recorded");
  ExpectPoints(route->piontsForDraw, c.shown, "shown");
  std::vector<Vector3> line;
  car->lineToFollow->GetPositions(line);
  ExpectPoints(line, c.shown, "line");
  EXPECT_TRUE(car->lineToFollow->enabled());
  EXPECT_FALSE(car->enabled()) << "the car waits while its route is drawn";
  // The end follows the raw finger, even where the point was too close, clamped or past the finish
  // and so not recorded as such.
  EXPECT_LT(Vector3::Distance(route->lastpos, c.end), 1e-4f) << route->lastpos.ToString();
}

// With the threshold at 0.5, a drag from z 2 to 2.4 adds nothing, 2.6 is 0.6 away from the last
// recorded point and is added, and 3 is only 0.4 further and is skipped. The cars start at z 0, so
// a bottom bank finger at z -1 is recorded at 0.2 and shown at -0.2; the top bank mirrors both
// signs. Expected heights are 0 although the ground's top lies at -0.05, so the height of the hit
// must not leak into the route.
INSTANTIATE_TEST_SUITE_P(Traces, TraceTest,
                         ::testing::Values(TraceCase{"PointsCloserThanTheThresholdAreSkipped",
                                                     ShipSide::DownSide,
                                                     false,
                                                     {{0, 2}, {0, 2.4f}, {0, 2.6f}, {0, 3}},
                                                     {{0, 0, 2}, {0, 0, 2.6f}},
                                                     {{0, 0, 1.7f}, {0, 0, 2.3f}},
                                                     {0, 0, 3}},
                                           TraceCase{"GroundOverACarIsNeverRecorded",
                                                     ShipSide::DownSide,
                                                     false,
                                                     {{3, 2}, {3, 4}, {3, 5.2f}},
                                                     {{3, 0, 2}, {3, 0, 5.2f}},
                                                     {{3, 0, 1.7f}, {3, 0, 4.9f}},
                                                     {3, 0, 5.2f}},
                                           TraceCase{"FinishStopsTheGrowthButTheEndStillFollows",
                                                     ShipSide::DownSide,
                                                     false,
                                                     {{-4, 1}, {-4, 3}, {-4, 5}, {-1, 8}},
                                                     {{-4, 0, 1}, {-4, 0, 3}},
                                                     {{-4, 0, 0.7f}, {-4, 0, 2.7f}},
                                                     {-1, 0, 8}},
                                           TraceCase{"TopBankCarsAreClampedBelowTheirStart",
                                                     ShipSide::UpSide,
                                                     false,
                                                     {{0.5f, -2}, {0.5f, 1}},
                                                     {{0.5f, 0, -2}, {0.5f, 0, -0.2f}},
                                                     {{0.5f, 0, -2.3f}, {0.5f, 0, 0.2f}},
                                                     {0.5f, 0, 1}},
                                           TraceCase{"BottomBankCarsAreClampedAboveTheirStart",
                                                     ShipSide::DownSide,
                                                     false,
                                                     {{0.5f, 2}, {0.5f, -1}},
                                                     {{0.5f, 0, 2}, {0.5f, 0, 0.2f}},
                                                     {{0.5f, 0, 1.7f}, {0.5f, 0, -0.2f}},
                                                     {0.5f, 0, -1}},
                                           TraceCase{"ACarThatParkedBeforeIsNotClamped",
                                                     ShipSide::DownSide,
                                                     true,
                                                     {{0.5f, 2}, {0.5f, -1}},
                                                     {{0.5f, 0, 2}, {0.5f, 0, -1}},
                                                     {{0.5f, 0, 1.7f}, {0.5f, 0, -1.3f}},
                                                     {0.5f, 0, -1}}),
                         [](const ::testing::TestParamInfo<TraceCase>& info) {
                           // GoogleTest builds the test's name from this, so case names must be
                           // unique and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

struct EndCase {
  const char* name;
  // Both uses must agree, so the test sets SizeX and passes the same width to MakeCar.
  int width;                 // footprint columns and the car data's SizeX
  float fingerDx;            // the release point's x from the cell's centre
  std::optional<float> top;  // the cell's top height; none: no cell, open ground
  Vector3 end;
};

class EndSnapTest : public RouteFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSnapTest, TheRouteEndsOnTheCellUnderTheFingerShiftedForEvenWidths) {
  const EndCase& c = GetParam();
  data->SizeX = c.width;
  // Tests whether a height is given, not its value: a top of 0 still builds a cell.
  if (c.top) MakeCell(4, 5, false, *c.top);
  LineFollower* car = MakeCar(Vector3(0, 0, 0), ShipSide::DownSide, true, c.width);
  // Three points, each more than the 0.5 threshold apart, because a release with fewer drops the
  // line and leaves no drawing to inspect.
  Route(car, {{0, 2}, {2, 3.5f}, {4 + c.fingerDx, 5}});
  NewPathSystem* route = Drawing(car);
  ASSERT_NE(route, nullptr);
  EXPECT_LT(Vector3::Distance(route->finalpos, c.end), 1e-4f) << route->finalpos.ToString();
  // The last recorded point has to be the snapped end too, not the raw finger position such as
  // (4.3, 0, 5).
  EXPECT_LT(Vector3::Distance(route->pionts.back(), c.end), 1e-4f);
  EXPECT_LT(Vector3::Distance(car->routeEnd(), c.end), 1e-4f);
}

// The cell's centre is at x 4. Odd widths end there from either side; width 2 ends at 5 when the
// finger is at 4 or 4.3, and at 4 when it is at 3.7. The finger's z is already the cell's centre,
// so only x tells a snapped end from a free one.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndSnapTest,
    ::testing::Values(EndCase{"OddRightOfTheCell", 1, 0.3f, 0.0f, {4, 0, 5}},
                      EndCase{"OddLeftOfTheCell", 1, -0.3f, 0.0f, {4, 0, 5}},
                      EndCase{"OddWiderCar", 3, 0.3f, 0.0f, {4, 0, 5}},
                      EndCase{"EvenRightOfTheCell", 2, 0.3f, 0.0f, {5, 0, 5}},
                      EndCase{"EvenOnTheCellCentre", 2, 0.0f, 0.0f, {5, 0, 5}},
                      EndCase{"EvenLeftOfTheCell", 2, -0.3f, 0.0f, {4, 0, 5}},
                      EndCase{"RaisedCellEndsAtGroundHeight", 1, 0.3f, 0.4f, {4, 0, 5}},
                      EndCase{"OpenGroundEndsUnderTheFinger", 1, 0.3f, std::nullopt, {4.3f, 0, 5}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(RouteFixture, AReleaseWithThreePointsStartsTheDriveAndFewerDropTheLine) {
  LineFollower* shortRoute = MakeCar(Vector3(0, 0, 0));
  LineFollower* longRoute = MakeCar(Vector3(6, 0, 0));
  Route(shortRoute, {{0, 2}, {0, 3}});
  // The checks look one frame after the release, so they don't depend on the line vanishing within
  // the release frame itself.
  Frame();
  EXPECT_FALSE(shortRoute->lineToFollow);
  EXPECT_TRUE(world.FindObjectsOfType<NewPathSystem>().empty());
  EXPECT_FALSE(shortRoute->enabled()) << "a car that never parked waits for its next press";
  EXPECT_TRUE(shortRoute->wayPoints.empty());

  // One point more than the short route, which puts the two cars on either side of the limit.
  Route(longRoute, {{6, 2}, {6, 3}, {6, 4}});
  NewPathSystem* route = Drawing(longRoute);
  ASSERT_NE(route, nullptr);
  EXPECT_FALSE(route->enabled()) << "the finished line no longer draws";
  EXPECT_TRUE(longRoute->lineToFollow->enabled()) << "the line stays on screen";
  EXPECT_TRUE(longRoute->enabled());
  EXPECT_EQ(longRoute->wayPoints.size(), 3u);
  // Taken after the release, so the later comparison proves movement in a single further frame. A
  // bottom bank car faces +z, hence the check on z.
  const Vector3 before = longRoute->transform()->position();
  Frame();
  EXPECT_GT(longRoute->transform()->position().z, before.z);
}

TEST_F(RouteFixture, AWaitingCarReleasedShortCanBePressedAgain) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  car->crashCollider[0]->isTrigger = true;  // as every car's driving collider is
  Route(car, {{0, 2}});
  Frame();
  // Both preconditions are fatal: with the old line still there or the main box back on, the
  // second press could succeed without proving anything.
  ASSERT_FALSE(car->lineToFollow);
  ASSERT_FALSE(car->mainCollider[0]->enabled()) << "it keeps the colliders its press gave it";
  Route(car, {{0, 2}, {0, 3}, {0, 4}});
  EXPECT_TRUE(car->lineToFollow) << "the next press reaches the car and draws its route";
  EXPECT_GE(car->wayPoints.size(), 3u);
}

TEST_F(RouteFixture, APressReleasedInTheSameFrameLeavesNoLineBehind) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  // Both events are queued before one frame runs. Press and Release would each step a frame and
  // split them.
  engine::Input::QueuePointerDown(Vector2(0.2f, 0.5f));
  engine::Input::QueuePointerUp(Vector2(0.2f, 0.5f));
  Frame();
  Frame();
  EXPECT_TRUE(world.FindObjectsOfType<NewPathSystem>(true).empty());
  EXPECT_FALSE(car->lineToFollow);
}

}  // namespace
}  // namespace Gameplay::Testing
