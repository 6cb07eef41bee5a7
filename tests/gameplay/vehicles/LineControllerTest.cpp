#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LineFixture.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/services/UpgradeItemData.h"

namespace Gameplay::Testing {
namespace {

using Vandrel::Managers::Game::KTMonoBehaviour;

int Count(LineController* line) {
  return static_cast<int>(line->CarsOnQueue.size());
}

struct StartCase {
  int capacity;
  bool startqueue;
  double firstSpawn;  // seconds after the level's set-up
};

class LineStartTest : public LineFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LineStartTest, TheFirstCarComesOnTimeAndTheExtraSpawnsFillTheLineOnce) {
  const StartCase& c = GetParam();
  LineController* line = MakeLine(c.capacity, {"Car"}, ShipSide::DownSide, c.startqueue);
  KTMonoBehaviour::Initialize();
  KTMonoBehaviour::Initialize();  // a second set-up in the same level starts nothing
  StepFor(c.firstSpawn - 0.03);
  EXPECT_EQ(Count(line), 0);
  StepFor(0.06);
  EXPECT_EQ(Count(line), std::min(c.capacity, 1));
  if (c.capacity == 0) {
    EXPECT_FALSE(line->IsInvoking("SpawnCars"));
  }
  // Switching the line off and on again does not start it a second time either.
  line->gameObject()->SetActive(false);
  line->gameObject()->SetActive(true);
  StepFor(1.8);
  EXPECT_EQ(Count(line), std::min(c.capacity, 4));
  EXPECT_FALSE(line->IsInvoking("SpawnCars"));
  StepFor(3.0);
  EXPECT_EQ(Count(line), std::min(c.capacity, 4));
}

INSTANTIATE_TEST_SUITE_P(Capacities, LineStartTest,
                         ::testing::Values(StartCase{0, true, 0.1}, StartCase{2, true, 0.1},
                                           StartCase{4, true, 0.1}, StartCase{0, false, 1.0},
                                           StartCase{2, false, 1.0}, StartCase{4, false, 1.0}));

TEST_F(LineFixture, ALineThatStartsWithTheLevelButIsInactiveThenNeverStarts) {
  LineController* line = MakeLine(4, {"Car"}, ShipSide::DownSide, true, false);
  KTMonoBehaviour::Initialize();
  StepFor(1.0);
  line->gameObject()->SetActive(true);
  StepFor(3.0);
  EXPECT_EQ(Count(line), 0);
  EXPECT_FALSE(line->done);
}

TEST_F(LineFixture, AParkWhileTheFirstExtraSpawnsArePendingGivesExactlyOneNewCar) {
  LineController* line = MakeLine(4, {"Car"});
  KTMonoBehaviour::Initialize();
  StepFor(0.15);
  ASSERT_EQ(Count(line), 1);
  engine::GameObject* parked = line->CarsOnQueue[0].get();
  line->RemoveFromQueue(parked);
  ASSERT_EQ(Count(line), 1);
  EXPECT_NE(line->CarsOnQueue[0].get(), parked);
  StepFor(3.0);
  EXPECT_EQ(Count(line), 1);
}

struct PlacementCase {
  const char* type;
  ShipSide side;
  engine::Vector3 spawnShift;  // from the spawn point, as the car appears
  engine::Vector3 headShift;   // from the head of the line, where its first step ends
};

class LinePlacementTest : public LineFixture,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(LinePlacementTest, TractorsAndCompactCarsAreShiftedByTheirBank) {
  const PlacementCase& c = GetParam();
  LineController* line = MakeLine(1, {c.type}, c.side);
  KTMonoBehaviour::Initialize();
  StepFor(0.15);
  ASSERT_EQ(Count(line), 1);
  const engine::Vector3 spawned = Position(line, 0) - line->SpawnPos->position();
  EXPECT_NEAR(spawned.x, c.spawnShift.x, 1e-4);
  EXPECT_NEAR(spawned.z, c.spawnShift.z, 1e-4);
  EXPECT_EQ(Follower(line, 0)->spawnSide, c.side);
  EXPECT_EQ(Follower(line, 0)->LineController.get(), line);
  StepFor(3.0);  // the next spawn's pass starts the step, which takes 1.5 s
  const engine::Vector3 stepped = Position(line, 0) - line->carPoses[0]->position();
  EXPECT_NEAR(stepped.x, c.headShift.x, 1e-4);
  EXPECT_NEAR(stepped.z, c.headShift.z, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    TypesAndBanks, LinePlacementTest,
    ::testing::Values(PlacementCase{"Car", ShipSide::DownSide, {0, 0, 0}, {0, 0, 0}},
                      PlacementCase{"Car", ShipSide::UpSide, {0, 0, 0}, {0, 0, 0}},
                      PlacementCase{"Tractor", ShipSide::DownSide, {-0.5f, 0, 0}, {-0.5f, 0, 0}},
                      PlacementCase{"Tractor", ShipSide::UpSide, {0.5f, 0, 0}, {0.5f, 0, 0}},
                      PlacementCase{"Compact", ShipSide::DownSide, {0, 0, 0}, {0, 0, -0.25f}},
                      PlacementCase{"Compact", ShipSide::UpSide, {0, 0, 0}, {0, 0, 0.25f}}));

TEST_F(LineFixture, WaitingCarsStopClearOfTheCarAhead) {
  LineController* line = MakeLine(4, {"Car", "Tractor", "Compact"});
  KTMonoBehaviour::Initialize();
  StepFor(6.0);
  ASSERT_EQ(Count(line), 4);
  // Oldest first, nearest the head first; every body at least 0.8 clear of the one ahead (a
  // car stopped behind a moving one waits there for the next pass, so gaps may be wider).
  for (int i = 1; i < 4; ++i) {
    const float rearAhead =
        line->CarsOnQueue[i - 1]->GetComponent<engine::BoxCollider>()->bounds().min().z;
    const float front = line->CarsOnQueue[i]->GetComponent<engine::BoxCollider>()->bounds().max().z;
    EXPECT_GE(rearAhead - front, 0.8f - 1e-3f) << "car " << i;
  }
}

TEST_F(LineFixture, ACarDestroyedWhileWaitingLeavesTheLineAtTheNextPass) {
  LineController* line = MakeLine(2, {"Car"});
  KTMonoBehaviour::Initialize();
  StepFor(2.0);
  ASSERT_EQ(Count(line), 2);
  engine::GameObject* gone = line->CarsOnQueue[0].get();
  world.DestroyImmediate(gone);
  line->CheckOthers(1);  // a follow-up pass copes with the gap
  line->SpawnCars();     // the capacity counts live cars only
  ASSERT_EQ(Count(line), 2);
  for (const auto& car : line->CarsOnQueue) EXPECT_TRUE(car);
}

TEST_F(LineFixture, TheFollowUpPassesOfARemovalDieWithTheirLine) {
  LineController* line = MakeLine(4, {"Car"});
  KTMonoBehaviour::Initialize();
  StepFor(0.15);
  line->RemoveFromQueue(line->CarsOnQueue[0].get());
  world.DestroyImmediate(line->gameObject());
  StepFor(1.0);  // the 0.3 s and 0.6 s passes would have run by now
  EXPECT_EQ(world.FindObjectsOfType<LineController>(true).size(), 0u);
}

TEST_F(LineFixture, AnEmptySpawnPoolOrNoHeadSkipsTheStepWithALogLine) {
  LineController* line = MakeLine(4, {});
  line->carPoses.clear();
  engine::LogCapture log;
  line->SpawnCars();
  EXPECT_EQ(Count(line), 0);
  EXPECT_EQ(log.Count("spawn pool is empty"), 1);
  EXPECT_EQ(log.Count("no head of the line"), 1);
}

// The unlock list holds Tractor, Compact, the pool's own Car again, and an empty entry.
class AddCarsTest : public LineFixture {
 protected:
  AddCarsTest() {
    queue->CarTypes = {Template("Car")};
    queue->AddCarList = {Template("Tractor"), Template("Compact"), Template("Car"), nullptr};
    queue->DeliverCarData = &delivery;
  }
  std::vector<std::string> Pool() const {
    std::vector<std::string> names;
    for (const auto& type : queue->CarTypes) names.push_back(type->path());
    return names;
  }
  static std::string Path(const std::string& name) {
    return "templates/" + name + ".template.json";
  }
  KT::GameMechanics::IncrementalIdle::UpgradeItemData delivery;
};

TEST_F(AddCarsTest, ThePoolGainsTheUnlockedTypesOnceAndInOrder) {
  struct Step {
    int level;
    std::vector<std::string> pool;
    int pastTheEnd;  // log lines about a level past the list
  };
  const std::vector<Step> steps = {
      {0, {Path("Car")}, 0},
      {2, {Path("Car"), Path("Tractor"), Path("Compact")}, 0},
      {2, {Path("Car"), Path("Tractor"), Path("Compact")}, 0},
      {4, {Path("Car"), Path("Tractor"), Path("Compact")}, 0},
      {9, {Path("Car"), Path("Tractor"), Path("Compact")}, 1},
  };
  for (const Step& step : steps) {
    delivery.currentLevel = step.level;
    engine::LogCapture log;
    queue->AddCarsToList();
    EXPECT_EQ(Pool(), step.pool) << "level " << step.level;
    EXPECT_EQ(log.Count("past the"), step.pastTheEnd) << "level " << step.level;
  }
}

}  // namespace
}  // namespace Gameplay::Testing
