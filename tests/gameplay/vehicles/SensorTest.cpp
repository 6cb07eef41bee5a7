/*
 * Checks the sensors that tell a car whether its way is clear and whether the cells below can take
 * it. Single sensors are tried first against blocks at known distances, then sensors are joined
 * into forward detectors and footprints, whose answers combine those of their members. Results are
 * read from return values, log lines and cell states. The last part covers a template without
 * squares and the timing of the deck checks after a parking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SensorFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"

namespace Gameplay::Testing {
namespace {

struct ForwardCase {
  float distance;  // from the sensor to what is ahead
  std::string tag;
  int layer;
  bool pressClear;  // the 0.5 test
  bool lineClear;   // the 0.8 test
};

class ForwardRayTest : public SensorFixture, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardRayTest, OnlyCarsAndBordersWithinTheRayBlockTheWay) {
  const ForwardCase& c = GetParam();
  Detector* sensor = MakeSensor(engine::Vector3());
  MakeBlock(c.distance, c.tag, c.layer);
  EXPECT_EQ(sensor->CanMoveForward(), c.pressClear);
  EXPECT_EQ(sensor->CanMoveLine(), c.lineClear);
  // This holds the answer of the latest call, so it follows CanMoveLine: at 0.6 the first call
  // said true, the second false, and this is false.
  EXPECT_EQ(sensor->lastCanMoveForward(), c.lineClear);
}

// The last two rows each break one condition at a distance that would block: the wrong tag on a
// seen layer, then the right tag on a layer outside the sensor's mask.
INSTANTIATE_TEST_SUITE_P(
    TagsAndDistances, ForwardRayTest,
    ::testing::Values(ForwardCase{0.3f, "Car", SensorFixture::kCarLayer, false, false},
                      ForwardCase{0.6f, "Car", SensorFixture::kCarLayer, true, false},
                      ForwardCase{1.0f, "Car", SensorFixture::kCarLayer, true, true},
                      ForwardCase{0.3f, "Border", SensorFixture::kBorderLayer, false, false},
                      ForwardCase{0.6f, "Border", SensorFixture::kBorderLayer, true, false},
                      ForwardCase{0.3f, "Untagged", SensorFixture::kCarLayer, true, true},
                      ForwardCase{0.3f, "Car", SensorFixture::kGround, true, true}));

TEST_F(SensorFixture, ForwardSensorsTogetherAreClearOnlyWhenEveryOneIsAndSayWhichAtAPress) {
  ForwardDetectors* none = world.CreateObject("None")->AddComponent<ForwardDetectors>();
  engine::LogCapture log;
  EXPECT_TRUE(none->CanMoveForward());
  EXPECT_TRUE(none->CanMoveLine());
  // Two calls but one line: CanMoveForward logs its answer and CanMoveLine does not. With no
  // sensors nothing can block, so both are true.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"ILERII"});

  engine::GameObject* car = engine::GameObject::Create("Car");
  ForwardDetectors* sensors = car->AddComponent<ForwardDetectors>();
  Detector* left = MakeSensor(engine::Vector3(-2, 0, 0));
  Detector* middle = MakeSensor(engine::Vector3());
  ASSERT_TRUE(engine::TypeOf<ForwardDetectors>().FindField("forwardDetectors"));
  // Set the private list the way content does.
  const_cast<std::vector<engine::Handle<Detector>>&>(sensors->detectors()) = {left, middle};
  // The block is one wide around x = 0, so the sensor at x = -2 looks past it. One blocked sensor
  // is enough to turn the joint answer.
  MakeBlock(0.6f, "Car", kCarLayer);  // ahead of the middle sensor only
  log.Clear();
  EXPECT_TRUE(sensors->CanMoveForward());
  EXPECT_FALSE(sensors->CanMoveLine());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"ILERII"});
  MakeBlock(0.2f, "Car", kCarLayer);
  log.Clear();
  EXPECT_FALSE(sensors->CanMoveForward());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"DURR"});
}

struct FootprintCase {
  std::vector<bool> filled;  // the cells under the two squares
  bool fits;
  bool allFilled;
  std::vector<bool> afterFill;  // after Paint(true)
  std::vector<bool> afterFree;  // after Paint(false) on the original cells
};

class FootprintTest : public SensorFixture, public ::testing::WithParamInterface<FootprintCase> {
 protected:
  std::vector<bool> States(const std::vector<Grid*>& cells) const {
    std::vector<bool> states;
    for (Grid* cell : cells) states.push_back(cell->isFilled());
    return states;
  }
};

// CanFit asks for every cell to be free and CanPaint for every cell to be filled, so one filled
// cell of two fails both, and Paint then changes neither cell in either direction.
TEST_P(FootprintTest, CellsAreFilledOrFreedAllTogetherOrNotAtAll) {
  const FootprintCase& c = GetParam();
  std::vector<Grid*> cells = {MakeCell(0, c.filled[0]), MakeCell(1, c.filled[1])};
  MoveObjects* footprint = MakeFootprint({0, 1});
  engine::LogCapture log;
  EXPECT_EQ(footprint->CanFit(), c.fits);
  EXPECT_EQ(footprint->CanPaint(), c.allFilled);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{c.fits ? "KOYABİLİRSİN" : "KOYAMAZSIN",
                                                   c.allFilled ? "KOYABİLİRSİN" : "KOYAMAZSIN"}));
  footprint->Paint(true);
  EXPECT_EQ(States(cells), c.afterFill);
  // Puts the starting states back, so that freeing is tested apart from the filling above.
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->filled = c.filled[i];
  footprint->Paint(false);
  EXPECT_EQ(States(cells), c.afterFree);
}

INSTANTIATE_TEST_SUITE_P(
    FreeAndFilled, FootprintTest,
    ::testing::Values(FootprintCase{{false, false}, true, false, {true, true}, {false, false}},
                      FootprintCase{{false, true}, false, false, {false, true}, {false, true}},
                      FootprintCase{{true, true}, false, true, {true, true}, {false, false}}));

TEST_F(SensorFixture, OnlyRealDeckCellsCountUnderAFootprint) {
  MakeCell(0, false);
  MakeCell(1, false, /*withGrid=*/false);  // on the cell layer, tagged, but no cell
  MoveObjects* footprint = MakeFootprint({0, 1});
  EXPECT_FALSE(footprint->CanFit());
  MoveObjects* missing = MakeFootprint({0, 5});  // the second square is over nothing
  EXPECT_FALSE(missing->CanFit());
  EXPECT_FALSE(missing->CanPaint());

  MakeCell(3, false, true, "Untagged");
  // The zero vector stands for no cell found. A found cell gives its own position, here half a
  // unit below its top.
  EXPECT_EQ(MakeSensor(engine::Vector3(3, 0.5f, 0))->GetHitPos(), engine::Vector3());
  EXPECT_EQ(MakeFootprint({0})->GridPos(), engine::Vector3(0, -0.5f, 0));
}

TEST_F(SensorFixture, AnEmptyFootprintFitsButPaintsNothingAndHasNoParkingPoint) {
  MoveObjects* footprint = MakeFootprint({});
  // With no squares there is none that fails, so the footprint fits, even though it has no cell to
  // park on.
  EXPECT_TRUE(footprint->CanFit());
  footprint->Paint(true);
  EXPECT_EQ(footprint->GridPos(), engine::Vector3());
}

TEST_F(SensorFixture, ACarTemplateWithoutFootprintSquaresIsRefusedAtLoad) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Assets::Load<engine::Prefab>("templates/NoSquares.template.json"), nullptr);
  EXPECT_EQ(log.Count("a footprint needs at least one square"), 1);
}

// A car of four squares parks: one deck check per filled cell, a second later in real time.
class ParkingCheckTest : public SensorFixture, public ::testing::WithParamInterface<float> {};

TEST_P(ParkingCheckTest, FourCheckGridsComeAboutASecondAfterAFourSquareCarParks) {
  for (int x = 0; x < 4; ++x) MakeCell(static_cast<float>(x), false);
  MoveObjects* footprint = MakeFootprint({0, 1, 2, 3});
  int checks = 0;
  CountRaises(EventTypes::CheckGrids, checks);
  // At scale 0 game time stands still, so checks that still come a second later must be timed in
  // real time.
  engine::Time::SetTimeScale(GetParam());
  footprint->Paint(true);
  // The two waits bracket the second: no check by 0.95 s, all four by 1.05 s, one for each square.
  StepFor(0.95);
  EXPECT_EQ(checks, 0);
  StepFor(0.1);
  EXPECT_EQ(checks, 4);
  // The scale is shared by the whole engine, so it is set back for later tests. The EXPECT checks
  // above do not end the test when they fail, so this line is still reached.
  engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ParkingCheckTest, ::testing::Values(1.0f, 0.0f));

}  // namespace
}  // namespace Gameplay::Testing
