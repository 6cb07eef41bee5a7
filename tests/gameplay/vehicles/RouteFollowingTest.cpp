/*
 * Drives cars along pressed, dragged and released routes and checks how each one ends: parked on
 * free cells, sent home or left where it is. Routes go in through the pointer or, where exact
 * points matter, straight into the route line. Frames are then stepped until the car has lost its
 * line and no tween moves it, and the result is read from the car, its cells, the haptic pulses
 * and the waiting line. Further cases cover queue steps, presses that interrupt a move, and
 * boarding a ferry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RouteFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "framework/levels/GameManager.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace Gameplay::Testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Routes ending on two-cell parking spots: a spot at (x, z) is the cells under (x, z) and
// (x, z + 1), where a bottom-bank car released over (x, z) parks facing +z.
class FollowFixture : public RouteFixture {
 protected:
  // Just the first cell can start filled, so with `firstFilled` the spot is half taken: a car that
  // needs both cells does not fit, and the second cell shows whether it filled what it could
  // anyway.
  std::vector<Grid*> Spot(float x, float z, bool firstFilled = false) {
    return {MakeCell(x, z, firstFilled), MakeCell(x, z + 1)};
  }
  // Steps frames until `done` holds or `seconds` have passed; false on a timeout.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    // `done` is asked before each frame, so a condition that already holds costs no frame. A
    // `done` that is never true turns this into a plain wait, whose false result the callers
    // ignore.
    for (double waited = 0; waited < seconds; waited += kFrame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Routes the car to the spot at (x, z) and waits until its end was judged.
  void RouteTo(LineFollower* car, float x, float z) {
    // The route is laid out from the car's own position. From (0, 0) to the spot (4, 5) the points
    // are (1, 2.5), ((0 + 4) / 2 + 1, 5 - 1.5) = (3, 3.5) and (4.2, 5).
    const Vector3 from = car->transform()->position();
    Route(car, {{from.x + 1, from.z + 2.5f}, {(from.x + x) / 2 + 1, z - 1.5f}, {x + 0.2f, z}});
    // The line covers the drive and the tween the move after it, so both must be off. A failure
    // here leaves this helper but not the test that called it.
    ASSERT_TRUE(StepUntil([car] { return !car->lineToFollow && !car->movingWithTween; }));
  }
  // Presses the car, puts `points` (displayed and recorded alike) into its route line and
  // releases the pointer over `end`.
  NewPathSystem* FillRoute(LineFollower* car, const std::vector<Vector3>& points,
                           const Vector3& end) {
    const Vector3 at = car->transform()->position();
    Press(at.x + 0.2f, at.z + (car->spawnSide == ShipSide::UpSide ? -0.5f : 0.5f));
    NewPathSystem* route = Drawing(car);
    if (!route) return nullptr;
    // The point lists and the line's positions are kept equal, and drawing is off before the
    // release. `lastpos` is set apart from them, so a route can end away from its last point, as
    // the long route does.
    route->pionts = points;
    route->piontsForDraw = points;
    car->lineToFollow->SetPositionCount(static_cast<int>(points.size()));
    car->lineToFollow->SetPositions(points);
    route->drawLine = false;
    route->lastpos = end;
    engine::Input::QueuePointerUp(Vector2(end.x, end.z));
    Frame();
    return route;
  }
  // Not the opposite of Free: a half-filled spot makes both false, and an empty list makes both
  // true.
  static bool Filled(const std::vector<Grid*>& cells) {
    for (Grid* cell : cells) {
      if (!cell->isFilled()) return false;
    }
    return true;
  }
  static bool Free(const std::vector<Grid*>& cells) {
    for (Grid* cell : cells) {
      if (cell->isFilled()) return false;
    }
    return true;
  }
  int Pulses() const { return static_cast<int>(engine::Haptics::Current()->pulses().size()); }

  std::unique_ptr<QueueScriptable> queue;
};

struct JudgeCase {
  const char* name;
  bool parkedBefore;
  bool fits;
};

class EndJudgementTest : public FollowFixture, public ::testing::WithParamInterface<JudgeCase> {};

// The same second route ends in four ways. A car that fits parks, whatever came before. One that
// does not fit returns to its start if it never parked, but stays at the end of its route if it
// had, its old cells having been let go at the press.
TEST_P(EndJudgementTest, TheEndParksGoesHomeOrStays) {
  const JudgeCase& c = GetParam();
  // The car waits in a line whose replacement appears far away.
  queue = std::make_unique<QueueScriptable>();
  queue->maxnumberofCar = 4;
  queue->CarTypes = {engine::Assets::Load<engine::Prefab>("templates/Car.template.json")};
  engine::GameObject* far = world.CreateObject("Far");
  far->transform()->SetPosition(Vector3(-40, 0, -40));
  engine::GameObject* lineObject = world.CreateObject("Line");
  lineObject->SetActive(false);
  LineController* line = lineObject->AddComponent<LineController>();
  line->done = true;  // the line has started: it only answers the car's parking
  line->queueScriptable = queue.get();
  line->SpawnPos = far->transform();
  line->carPoses = {far->transform()};
  line->firsttime = true;  // no extra spawns: each replacement is one car
  lineObject->SetActive(true);
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  car->LineController = line;
  line->CarsOnQueue = {car->gameObject()};
  const std::vector<Grid*> first = Spot(4, 5);
  const std::vector<Grid*> second = Spot(8, 5, !c.fits);
  if (c.parkedBefore) {
    RouteTo(car, 4, 5);
    ASSERT_TRUE(Filled(first));
    ASSERT_EQ(line->CarsOnQueue.size(), 1u);
    ASSERT_NE(line->CarsOnQueue[0].get(), car->gameObject()) << "a replacement took its place";
  }
  const int pulses = Pulses();
  RouteTo(car, 8, 5);
  Frame();

  EXPECT_FALSE(car->lineToFollow);
  EXPECT_TRUE(world.FindObjectsOfType<NewPathSystem>(true).empty());
  EXPECT_EQ(car->carState, CarState::CanMove);
  EXPECT_TRUE(car->mainCollider[0]->enabled());
  EXPECT_FALSE(car->crashCollider[0]->enabled());
  EXPECT_FALSE(car->shipdetector->enabled());
  EXPECT_EQ(car->snappedalready, c.parkedBefore || c.fits);
  if (c.parkedBefore) {
    EXPECT_TRUE(Free(first)) << "the old spot was freed at the press";
  }
  const Vector3 at = car->transform()->position();
  if (c.fits) {
    EXPECT_TRUE(Filled(second));
    EXPECT_EQ(car->filledCells().size(), 2u);
    EXPECT_LT(Vector3::Distance(at, Vector3(8, 0, 5)), 1e-3f) << at.ToString();
    EXPECT_LT(Vector3::Distance(car->firstpos, Vector3(8, 0, 5)), 1e-3f);
    EXPECT_EQ(Pulses(), pulses + 1);
  } else {
    EXPECT_TRUE(second[0]->isFilled());
    EXPECT_FALSE(second[1]->isFilled());
    EXPECT_TRUE(car->filledCells().empty());
    const Vector3 expected = c.parkedBefore ? Vector3(8, 0, 5) : Vector3(0, 0, 0);
    EXPECT_LT(Vector3::Distance(at, expected), 1e-3f) << at.ToString();
    EXPECT_EQ(Pulses(), pulses);
  }
  // A car leaves its line once, at its first parking, and is replaced once.
  const bool left = c.parkedBefore || c.fits;
  // A parking leaves two cars, the routed one and its replacement. A second parking adds no third,
  // which is what the ParkedBeforeFits case shows.
  EXPECT_EQ(world.FindObjectsOfType<LineFollower>().size(), left ? 2u : 1u);
  EXPECT_EQ(car->called(), left);
}

INSTANTIATE_TEST_SUITE_P(Judgements, EndJudgementTest,
                         ::testing::Values(JudgeCase{"NeverParkedFits", false, true},
                                           JudgeCase{"NeverParkedDoesNotFit", false, false},
                                           JudgeCase{"ParkedBeforeFits", true, true},
                                           JudgeCase{"ParkedBeforeDoesNotFit", true, false}),
                         [](const ::testing::TestParamInfo<JudgeCase>& info) {
                           return std::string(info.param.name);
                         });

// The way home ends in two stages: the car is back at its start after 0.7 s, but counts as moving
// until its turn is done at 0.85 s. By then its main collider is on again and the ferry detector
// off.
TEST_F(FollowFixture, ACarThatDoesNotFitIsHomeInPointSevenAndStandsAtPointEightyFive) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  Spot(4, 5, true);
  Route(car, {{1, 2.5f}, {3, 3.5f}, {4.2f, 5}});
  ASSERT_TRUE(StepUntil([car] { return car->movingWithTween; }));
  const double sent = engine::Time::timeAsDouble();
  EXPECT_FALSE(car->mainCollider[0]->enabled());
  EXPECT_TRUE(car->shipdetector->enabled()) << "a never-parked car on its way home";
  // Half a frame is taken off so that rounding in the summed frame times cannot add a frame: if
  // 0.7 s is n frames, the loop runs exactly n.
  StepUntil([] { return false; }, 0.7 - kFrame / 2);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), Vector3::zero()), 1e-3f);
  EXPECT_TRUE(car->movingWithTween) << "the turn takes longer than the move";
  StepUntil([car] { return !car->movingWithTween; }, 0.5);
  EXPECT_NEAR(engine::Time::timeAsDouble() - sent, 0.85, 2 * kFrame);
  EXPECT_TRUE(car->mainCollider[0]->enabled());
  EXPECT_FALSE(car->shipdetector->enabled());
  EXPECT_TRUE(car->wayPoints.empty());
  // It can be routed again from its start.
  Spot(8, 5);
  RouteTo(car, 8, 5);
  EXPECT_TRUE(car->snappedalready);
}

// The 600 points run along x = 0 from z = 1 to 60.9, but just 500 become way points, so the last
// driven one is at z = 1 + 0.1 * 499 = 50.9. The end at (3, 45) lies back from there, so a car
// that drove on would show a larger z.
TEST_F(FollowFixture, ALongRouteIsDrivenForItsFirstFiveHundredPointsThenStraightToItsEnd) {
  data->moveSpeed = 20;
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  std::vector<Vector3> points;
  for (int i = 0; i < 600; ++i) points.push_back(Vector3(0, 0, 1 + 0.1f * i));
  const Vector3 end(3, 0, 45);
  ASSERT_NE(FillRoute(car, points, end), nullptr);
  ASSERT_EQ(car->wayPoints.size(), 500u);
  ASSERT_TRUE(StepUntil([car] { return car->endPointReached; }, 30));
  const Vector3 last = points[499];
  float farthest = 0;
  Vector3 previous = car->transform()->position();
  EXPECT_LT(Vector3::Distance(previous, last), 0.5f);
  while (car->movingWithTween || Vector3::Distance(car->transform()->position(), end) > 1e-3f) {
    Frame();
    const Vector3 at = car->transform()->position();
    farthest = std::max(farthest, at.z);
    // Each frame of the last move lies on the straight way from the last driven point.
    const Vector3 way = (end - last).normalized();
    // Taking out the part of the offset that runs along `way` leaves the distance from the
    // straight line. `way` is about (0.45, -0.89) in x and z, so a car that backed up along x = 0
    // to z = 47.95 would be 1.34 off, well over the limit.
    const Vector3 off = (at - last) - way * Vector3::Dot(at - last, way);
    EXPECT_LT(off.magnitude(), 0.35f) << at.ToString();
    // Leaves the loop if the car never gets there; the distance check at the end then fails
    // instead of the test hanging.
    if (engine::Time::timeAsDouble() > 60) break;
  }
  EXPECT_LT(farthest, last.z + 0.35f) << "points past the 500th are never driven";
  EXPECT_LT(Vector3::Distance(car->transform()->position(), end), 1e-3f);
}

struct StepCase {
  const char* name;
  const char* tag;  // of the block ahead, if any
  int layer;
  float gap;          // from the car's nose to the block
  float stopsWithin;  // where the car stops (3: its step's end)
};

class QueueStepTest : public FollowFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(QueueStepTest, ABlockAheadStopsOnlyThisCarsStep) {
  const StepCase& c = GetParam();
  LineFollower* car = MakeCar(Vector3(0, 0, 0), ShipSide::DownSide, false);
  LineFollower* beside = MakeCar(Vector3(5, 0, 0), ShipSide::DownSide, false);
  // The nose is 1.5 ahead of the car's position, so the block's near face is at z = 1.5 + gap. A
  // gap of 2 puts it at 3.5, and the car stops with 0.8 left: nose at 2.7, position at 1.2. A gap
  // of 0.6 is too small from the start, so the car stays at 0.
  if (c.tag)
    MakeBox("Block", c.tag, c.layer, Vector3(0, 0.4f, 1.5f + c.gap + 0.5f), Vector3::one());
  Frame();
  car->MoveToPosSmall(Vector3(0, 0, 3));
  beside->MoveToPosSmall(Vector3(5, 0, 3));
  EXPECT_EQ(car->carState, CarState::Moving);
  StepUntil([] { return false; }, 2);
  EXPECT_NEAR(car->transform()->position().z, c.stopsWithin, 0.1f);
  EXPECT_EQ(car->linetween(), c.stopsWithin >= 3) << "only a step that ran to its end stays set";
  EXPECT_LT(Vector3::Distance(beside->transform()->position(), Vector3(5, 0, 3)), 1e-3f);
  // A step that reached its target was the car's last one.
  const Vector3 before = beside->transform()->position();
  // `linetween` is still set from the finished step, so this call is ignored. The comparison below
  // is exact because the car must not move at all.
  beside->MoveToPosSmall(Vector3(5, 0, 6));
  StepUntil([] { return false; }, 2);
  EXPECT_EQ(beside->transform()->position(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, QueueStepTest,
    ::testing::Values(StepCase{"CarWithinPointEight", "Car", RouteFixture::kCarLayer, 0.6f, 0},
                      StepCase{"BorderWithinPointEight", "Border", RouteFixture::kBorderLayer, 0.6f,
                               0},
                      StepCase{"CarFartherAhead", "Car", RouteFixture::kCarLayer, 2, 1.2f},
                      StepCase{"OtherTagsDoNotBlock", "Untagged", RouteFixture::kCarLayer, 0.6f, 3},
                      StepCase{"NothingAhead", nullptr, 0, 0, 3}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// `finished` gates the press: until the car's body has met the start trigger, a press draws no
// line and leaves the car able to move. Meeting the trigger also sets `firstpos` to the trigger's
// position.
TEST_F(FollowFixture, OnlyACarThatReachedTheStartOfItsLineCanBePressed) {
  engine::GameObject* start =
      MakeBox("Start", "StartPos", 0, Vector3(0, 0.5f, 3), Vector3(0.4f, 1, 0.4f));
  start->GetComponent<engine::BoxCollider>()->isTrigger = true;
  LineFollower* car = MakeCar(Vector3(0, 0, -4), ShipSide::DownSide, false);
  Press(0.2f, -3.5f);
  Release(0.2f, -3.5f);
  EXPECT_FALSE(car->lineToFollow);
  EXPECT_EQ(car->carState, CarState::CanMove);
  EXPECT_FALSE(car->crashCollider[0]->enabled());
  car->MoveToPosSmall(Vector3(0, 0, 2));
  // The trigger spans z = 2.8 to 3.2. The step takes the car from z = -4 to 2 and its nose, 1.5
  // ahead, to 3.5, so the body enters it on the way.
  StepUntil([] { return false; }, 1.6);
  ASSERT_TRUE(car->finished) << "its body reached the start trigger";
  EXPECT_EQ(car->firstpos, Vector3(0, 0.5f, 3));
  // Later entries keep the first start point.
  start->transform()->SetPosition(Vector3(0, 0.5f, 2));
  // Switching the collider off for a frame and on again makes the body enter the trigger anew, now
  // at z = 2. A car that took the later point would have `firstpos` there.
  car->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Frame();
  car->GetComponent<engine::BoxCollider>()->SetEnabled(true);
  StepUntil([] { return false; }, 0.1);
  EXPECT_EQ(car->firstpos, Vector3(0, 0.5f, 3));
  Press(0.2f, 2.5f);
  EXPECT_TRUE(car->lineToFollow);
}

TEST_F(FollowFixture, ABlockedPressRemovesTheOldLineAndStartsNoDrawing) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  Route(car, {{0, 3}, {0, 5}, {0, 7}});
  ASSERT_TRUE(car->lineToFollow);
  engine::Handle<engine::GameObject> old(car->lineToFollow->gameObject());
  car->SmokeFX = world.CreateObject("Smoke");
  // A unit box centred 2.2 ahead has its near face at 1.7, just 0.2 from the car's nose and so
  // within the 0.5 that a press needs free.
  MakeBox("Blocker", "Car", kCarLayer, car->transform()->position() + Vector3(0, 0.4f, 2.2f),
          Vector3::one());
  Press(0.2f, car->transform()->position().z + 0.5f);
  EXPECT_EQ(car->carState, CarState::CantMove);
  EXPECT_FALSE(car->lineToFollow);
  EXPECT_FALSE(old);
  EXPECT_FALSE(car->SmokeFX->activeSelf());
  EXPECT_TRUE(world.FindObjectsOfType<NewPathSystem>(true).empty());
}

// The press empties the cells and disables the car. A release on the same point gives no route to
// drive, so the car has to fill its cells again and be enabled, or its place would count as free
// while it stands there.
TEST_F(FollowFixture, AShortReleaseOfAParkedCarTakesBackItsCells) {
  const std::vector<Grid*> spot = Spot(4, 5);
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  RouteTo(car, 4, 5);
  ASSERT_TRUE(Filled(spot));
  Press(4.2f, 5.5f);
  ASSERT_TRUE(Free(spot)) << "pressed, the car lets go of its cells";
  EXPECT_FALSE(car->enabled());
  Release(4.2f, 5.5f);
  Frame();
  EXPECT_TRUE(Filled(spot));
  EXPECT_EQ(car->filledCells().size(), 2u);
  EXPECT_TRUE(car->enabled());
  EXPECT_TRUE(car->mainCollider[0]->enabled());
  EXPECT_FALSE(car->crashCollider[0]->enabled());
  EXPECT_FALSE(car->lineToFollow);
}

TEST_F(FollowFixture, ACarFreesOnlyTheCellsItFilled) {
  const std::vector<Grid*> first = Spot(4, 5);
  const std::vector<Grid*> second = Spot(8, 5);
  LineFollower* owner = MakeCar(Vector3(0, 0, 0));
  LineFollower* other = MakeCar(Vector3(12, 0, 0));
  RouteTo(owner, 4, 5);
  RouteTo(other, 8, 5);
  // Routed onto the owner, the other car stands over its cells holding none.
  const Vector3 from = other->transform()->position();
  // The way loops round through z = 8.5 and comes down on the taken spot. It ends at x = 4.3
  // rather than 4, so the cars overlap but a press can still pick out the second one.
  Route(other, {{from.x - 1, 8.5f}, {6, 8.5f}, {5, 7}, {4.3f, 5}});
  ASSERT_TRUE(StepUntil([other] { return !other->lineToFollow && !other->movingWithTween; }));
  ASSERT_TRUE(Free(second));
  ASSERT_LT(Vector3::Distance(other->transform()->position(), Vector3(4.3f, 0, 5)), 1e-3f);
  ASSERT_TRUE(Filled(first));
  // Pressed there, it must not free the owner's cells.
  Press(4.6f, 5.5f);
  ASSERT_TRUE(other->lineToFollow);
  EXPECT_TRUE(Filled(first));
  EXPECT_EQ(owner->filledCells().size(), 2u);
}

// A car still driving onto a ferry's deck when the view goes back to the map parks there
// without passing the deck's boarding (which is the close-up's): it must board all the same.
TEST_F(FollowFixture, ACarParkingOnAFerryOnTheMapBoardsItAndRidesAlong) {
  for (const bool zoomedIn : {false, true}) {
    auto* game = hub->gameObject()->GetComponent<Vandrel::Managers::GameManager>();
    if (!game) game = hub->gameObject()->AddComponent<Vandrel::Managers::GameManager>();
    hub->gameManager = game;
    game->ZoomInState = zoomedIn;
    ShipController* ferry = world.CreateObject("Ferry")->AddComponent<ShipController>();
    const std::vector<Grid*> spot = Spot(4, 5);
    // As children of the ferry the cells move with it, and they are what links a car parked on
    // them to this ferry.
    for (Grid* cell : spot) cell->transform()->SetParent(ferry->transform());
    LineFollower* car = MakeCar(Vector3(0, 0, 0));
    RouteTo(car, 4, 5);
    ASSERT_TRUE(Filled(spot));
    const bool aboard = std::find(ferry->Vehicles.begin(), ferry->Vehicles.end(),
                                  car->gameObject()) != ferry->Vehicles.end();
    EXPECT_EQ(aboard, !zoomedIn);
    EXPECT_EQ(car->transform()->parent() == ferry->transform(), !zoomedIn);
    EXPECT_EQ(car->enabled(), zoomedIn) << "on the map a car aboard is not driven";
    EXPECT_EQ(car->mainCollider[0]->enabled(), zoomedIn);
    ferry->transform()->SetPosition(Vector3(0, 0, 10));
    // The car parked at z = 5. Riding along takes it to 15, and left behind it stays at 5, so 10
    // divides the two.
    EXPECT_EQ(car->transform()->position().z > 10, !zoomedIn) << "it rides along";
    world.Destroy(ferry->gameObject());
    world.Destroy(car->gameObject());
    Frame();
  }
}

// The judgement of a route's end may come in the frame a ferry moved its deck away.
TEST_F(FollowFixture, TheEndIsJudgedOverTheCellsWhereTheyAreNow) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  const std::vector<Grid*> spot = Spot(0, 0);
  // This frame is run with the cells still under the car. They are then moved 3 aside with no
  // frame in between, so only a check that takes up the new positions finds nothing below.
  Frame();
  for (Grid* cell : spot) {
    cell->transform()->SetPosition(cell->transform()->position() + Vector3(3, 0, 0));
  }
  car->CheckForward(true);
  EXPECT_TRUE(Free(spot)) << "parked on cells that have moved from under it";
  EXPECT_TRUE(car->filledCells().empty());
  EXPECT_FALSE(car->snappedalready);
}

TEST_F(FollowFixture, ANewPressStopsTheEndMove) {
  const std::vector<Grid*> spot = Spot(4, 5);
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  Route(car, {{1, 2.5f}, {3, 3.5f}, {4.2f, 5}});
  ASSERT_TRUE(StepUntil([car] { return car->endPointReached; }));
  // One more frame takes the car into its last move before the press. The spot is free and would
  // fit, so anything left over from the old route would show as a changed position or filled
  // cells.
  Frame();
  const Vector3 at = car->transform()->position();
  Press(at.x + 0.2f, at.z + 0.5f);
  const Vector3 pressed = car->transform()->position();
  StepUntil([] { return false; }, 1.5);
  EXPECT_EQ(car->transform()->position(), pressed) << "nothing moves a car being routed";
  EXPECT_TRUE(Free(spot)) << "and its old route's end is never judged";
}

TEST_F(FollowFixture, APressOnTheWayHomeStopsItAndTheNextRouteIsDriven) {
  Spot(4, 5, true);
  const std::vector<Grid*> free = Spot(-4, 5);
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  Route(car, {{1, 2.5f}, {3, 3.5f}, {4.2f, 5}});
  ASSERT_TRUE(StepUntil([car] { return car->movingWithTween; }));
  StepUntil([] { return false; }, 0.3);
  // The car's colliders are off on its way home; its ferry detector still takes a press.
  const Vector3 halfway = car->transform()->position();
  const Vector3 centre = car->shipdetector->bounds().center;
  Press(centre.x, centre.z);
  ASSERT_TRUE(car->lineToFollow);
  EXPECT_FALSE(car->movingWithTween);
  // A second is longer than what was left of the 0.7 s way home, so a tween still running would
  // have carried the car to its start.
  StepUntil([] { return false; }, 1);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), halfway), 0.1f);
  for (const Vector2& finger : {Vector2(0, 6.5f), Vector2(-2, 6), Vector2(-3.8f, 5)}) {
    Drag(finger.x, finger.y);
  }
  Release(-3.8f, 5);
  ASSERT_TRUE(StepUntil([car] { return !car->lineToFollow && !car->movingWithTween; }));
  EXPECT_TRUE(Filled(free));
}

TEST_F(FollowFixture, APressStopsAQueueStep) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  car->MoveToPosSmall(Vector3(0, 0, 3));
  Frame();
  const Vector3 at = car->transform()->position();
  Press(at.x + 0.2f, at.z + 0.5f);
  const Vector3 pressed = car->transform()->position();
  StepUntil([] { return false; }, 2);
  EXPECT_EQ(car->transform()->position(), pressed);
}

TEST_F(FollowFixture, TheCarDrivesOnWhenItsLineIsGone) {
  const std::vector<Grid*> spot = Spot(4, 5);
  LineFollower* car = MakeCar(Vector3(0, 0, 0));
  Route(car, {{1, 2.5f}, {3, 3.5f}, {4.2f, 5}});
  Frame();
  // Destroyed at once, one frame into the drive, with most of the way still to go. The car has to
  // go on from what it holds itself and park.
  world.DestroyImmediate(car->lineToFollow->gameObject());
  ASSERT_TRUE(StepUntil([car] { return car->snappedalready; }));
  EXPECT_LT(Vector3::Distance(car->transform()->position(), Vector3(4, 0, 5)), 1e-3f);
  EXPECT_TRUE(Filled(spot));
}

TEST_F(FollowFixture, APointStraightUnderTheCarKeepsItsHeading) {
  LineFollower* car = MakeCar(Vector3(0, 0, 0), ShipSide::UpSide);
  const engine::Quaternion heading = car->transform()->rotation();
  // The first point is where the car stands, so the direction to it has no length and gives no
  // heading; turning by it could yield NaN. The later points lead toward -z, the way a top-bank
  // car already faces, so they call for no turn either.
  ASSERT_NE(
      FillRoute(car, {Vector3(0, 0, 0), Vector3(0, 0, -2), Vector3(0, 0, -4)}, Vector3(0, 0, -4)),
      nullptr);
  Frame();
  const engine::Quaternion now = car->transform()->rotation();
  EXPECT_FALSE(std::isnan(now.x) || std::isnan(now.y) || std::isnan(now.z) || std::isnan(now.w));
  EXPECT_LT(engine::Quaternion::Angle(now, heading), 1e-2f);
}

// The game's own cars on either bank: a car routed onto the cell right behind a parked car
// drives its route as shown, 0.3 nearer the bottom of the screen, and parks without touching
// the car ahead (a top-bank car runs past its route's end toward that car before its last
// move back).
class BehindAParkedCarTest : public FollowFixture,
                             public ::testing::WithParamInterface<ShipSide> {};

TEST_P(BehindAParkedCarTest, TheCarParksWithoutCrashingIntoIt) {
  const ShipSide side = GetParam();
  // Mirrors the positions, so one body covers both banks: for the bottom bank the parked car is at
  // z = 3, the free cell at 2 and the start at -2, and for the top bank the signs are swapped.
  const float out = side == ShipSide::UpSide ? -1.0f : 1.0f;  // toward the water
  const engine::Quaternion heading =
      engine::Quaternion::Euler(0, side == ShipSide::UpSide ? 180.0f : 0.0f, 0);
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);  // the cars as the game has them
  engine::Prefab* compact =
      engine::Assets::Load<engine::Prefab>("templates/cars/Compact.template.json");
  ASSERT_NE(compact, nullptr);
  MakeCell(0, out * 3, true);
  Grid* spot = MakeCell(0, out * 2);
  compact->Instantiate(Vector3(0, 0, out * 3), heading);
  LineFollower* car =
      compact->Instantiate(Vector3(0, 0, -out * 2), heading)->GetComponent<LineFollower>();
  // Gives the car by hand what reaching the start of its line would have set; without `finished`
  // the press would be ignored.
  car->spawnSide = side;
  car->finished = true;
  car->firstpos = car->transform()->position();
  Frame();
  Press(0.2f, -out * 2);
  for (float z : {-1.0f, 0.0f, 1.0f, 1.5f, 2.0f}) Drag(0.2f, out * z);
  Release(0.2f, out * 2);
  ASSERT_TRUE(car->lineToFollow) << "the route is driven";
  EXPECT_TRUE(StepUntil([car] { return car->snappedalready; }, 5));
  EXPECT_TRUE(spot->isFilled());
  // Parking pulses too, so the list need not be empty; a crash is told from it by the heavy kind.
  for (engine::HapticImpact pulse : engine::Haptics::Current()->pulses()) {
    EXPECT_NE(pulse, engine::HapticImpact::Heavy) << "no crash";
  }
}

INSTANTIATE_TEST_SUITE_P(Banks, BehindAParkedCarTest,
                         ::testing::Values(ShipSide::DownSide, ShipSide::UpSide),
                         [](const ::testing::TestParamInfo<ShipSide>& info) {
                           return info.param == ShipSide::UpSide ? "TopBank" : "BottomBank";
                         });

}  // namespace
}  // namespace Gameplay::Testing
