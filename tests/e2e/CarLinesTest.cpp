/*
 * Starts the game in two ways, inside the test process and as a separate headless program, and
 * checks the cars that wait at the ports after the first tap. The in-process test steps the world
 * itself and measures the gaps between the cars' colliders; the other feeds the program a replay
 * and reads positions from the JSON it dumps. Both expect eight cars in two groups, so a change to
 * the starting ports or line capacity touches both tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

namespace fs = std::filesystem;

// The standing collider of a car: its first box, as every car template has it.
engine::Bounds Body(const engine::GameObject& car) {
  return car.GetComponent<engine::BoxCollider>()->bounds();
}

// Height is ignored, and the strict comparisons let boxes that only touch pass: x from 0 to 1 and
// x from 1 to 2 do not overlap.
bool OverlapOnTheGround(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().z < b.max().z &&
         b.min().z < a.max().z;
}

// The real game in this process on a phone-sized screen, with fresh saved preferences.
class CarLinesTest : public ::testing::Test {
 protected:
  // `world` is already constructed when this body runs; the types and content root only have to be
  // set before a test loads its scene.
  CarLinesTest() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
  }
  ~CarLinesTest() override {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  engine::World world;
};

TEST_F(CarLinesTest, AfterTheFirstTapEveryStartingLineHoldsItsCapacityWellSpaced) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(180);
  // The middle of the 540 x 960 screen. Down and up are queued a step apart, so the world steps
  // once with the finger held.
  engine::Input::QueuePointerDown({270, 480});
  world.Step();
  engine::Input::QueuePointerUp({270, 480});
  world.StepSeconds(5.0);

  int starting = 0;
  for (LineController* line : world.FindObjectsOfType<LineController>(true)) {
    if (!line->gameObject()->activeInHierarchy()) {
      EXPECT_TRUE(line->CarsOnQueue.empty()) << line->name() << " waits for its port";
      continue;
    }
    ++starting;
    ASSERT_TRUE(line->queueScriptable);
    ASSERT_EQ(static_cast<int>(line->CarsOnQueue.size()), line->queueScriptable->maxnumberofCar)
        << line->name();
    // Oldest first, each one at least 0.8 clear of the car ahead of it.
    const float away = line->SpawnSide == ShipSide::UpSide ? 1.0f : -1.0f;
    for (std::size_t i = 1; i < line->CarsOnQueue.size(); ++i) {
      const engine::Bounds ahead = Body(*line->CarsOnQueue[i - 1]);
      const engine::Bounds behind = Body(*line->CarsOnQueue[i]);
      // Positive when there is free space on either bank: with `away` at 1, 14.8 - 14.0 gives 0.8;
      // with -1, -14.0 - -14.8 gives 0.8 too. Overlapping cars come out negative.
      const float gap = away > 0 ? behind.min().z - ahead.max().z : ahead.min().z - behind.max().z;
      EXPECT_GE(gap, 0.8f - 1e-3f) << line->name() << " car " << i;
    }
  }
  EXPECT_EQ(starting, 2);

  const std::vector<LineFollower*> cars = world.FindObjectsOfType<LineFollower>();
  EXPECT_EQ(cars.size(), 8u);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // Starting at i + 1 takes each pair once, 28 for eight cars, including pairs from different
    // lines, which the gap check above doesn't compare.
    for (std::size_t j = i + 1; j < cars.size(); ++j) {
      EXPECT_FALSE(OverlapOnTheGround(Body(*cars[i]->gameObject()), Body(*cars[j]->gameObject())))
          << cars[i]->name() << " and " << cars[j]->name();
    }
  }
}

// The program run headless with a replay, its state dump read back.
TEST(CarLinesRun, TheStateDumpShowsTheWaitingCarsOnTheirBanks) {
  char pattern[] = "/tmp/ferryport-lines-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  // The temporary stream closes at the end of this statement, so the replay is fully written
  // before the program starts.
  std::ofstream(folder + "/first-tap.replay") << "wait 3\ntap 270 480\nwait 5\n";
  const std::string command = std::string(FERRYPORT_BINARY) + " --headless --seed 7 --data-dir " +
                              folder + "/data --replay " + folder + "/first-tap.replay --dump " +
                              folder + "/dump.json > " + folder + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  nlohmann::json state = nlohmann::json::parse(std::ifstream(folder + "/dump.json"));
  int bottom = 0, top = 0;
  for (const nlohmann::json& object : state["objects"]) {
    if (object["tag"] != "Car") continue;
    const float x = object["position"][0], z = object["position"][2];
    EXPECT_LT(std::fabs(x), 1.0f) << object["name"];  // on the line of "Port 1" or "Port 2"
    // Each comparison adds 0 or 1. A car between -12 and 12 counts for neither bank and leaves a
    // total short of 4.
    bottom += z < -12;
    top += z > 12;
  }
  EXPECT_EQ(bottom, 4);
  EXPECT_EQ(top, 4);
  fs::remove_all(folder);
}

}  // namespace
