#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using engine::Vector3;

// The real game in this process on a phone-sized screen, with fresh saved preferences, and
// the small ferry docked at "Port 1", its deck's middle row 3.5 out from the quay. The player's
// finger goes through the engine's input queue at the screen points of the map camera.
class CarRoutesTest : public ::testing::Test {
 protected:
  static constexpr float kDeckZ = -8.5f;  // the deck's middle row, 3.5 out from the quay

  CarRoutesTest() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
  }
  ~CarRoutesTest() override {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
    world.StepFrames(180);
    engine::Input::QueuePointerDown({270, 480});
    world.Step();
    engine::Input::QueuePointerUp({270, 480});
    world.Step();
    world.StepSeconds(1.0);  // the first port's small ferry has docked and turned
    for (PortController* port : world.FindObjectsOfType<PortController>()) {
      if (port->name() != "Port 1" || !port->dockedFerry) continue;
      for (const auto& cell : port->dockedFerry->GetComponent<GridHolder>()->gridHolder) {
        deck.push_back(cell.get());
      }
    }
    ASSERT_EQ(deck.size(), 15u) << "the small ferry's deck at the first port";
    for (LineController* each : world.FindObjectsOfType<LineController>()) {
      if (each->gameObject()->name() == "Line Port 1") line = each;
    }
    ASSERT_NE(line, nullptr);
  }

  // The car at the head of Port 1's line once it may be routed and has stopped there.
  LineFollower* HeadCar() {
    for (int frame = 0; frame < 600; ++frame) {
      if (!line->CarsOnQueue.empty() && line->CarsOnQueue[0]) {
        auto* car = line->CarsOnQueue[0]->GetComponent<LineFollower>();
        if (car->finished) {
          world.StepSeconds(1.6);  // the rest of its last queue step
          return car;
        }
      }
      world.Step();
    }
    return nullptr;
  }

  engine::Vector2 Screen(const Vector3& world) const {
    const Vector3 point = engine::Camera::main()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

  // A finger pressed on the car's body, slid over `through` a frame at a time in small
  // steps, and lifted at the last point.
  void Drag(LineFollower* car, const std::vector<Vector3>& through) {
    Vector3 at = car->mainCollider[0]->bounds().center;
    engine::Input::QueuePointerDown(Screen(at));
    world.Step();
    for (const Vector3& next : through) {
      const int steps = 12;
      const Vector3 from = at;
      for (int i = 1; i <= steps; ++i) {
        at = Vector3::Lerp(from, next, static_cast<float>(i) / steps);
        engine::Input::QueuePointerMove(Screen(at));
        world.Step();
      }
    }
    engine::Input::QueuePointerUp(Screen(at));
    world.Step();
  }

  int FilledCells() const {
    int filled = 0;
    for (Grid* cell : deck) filled += cell->isFilled();
    return filled;
  }

  engine::World world;
  std::vector<Grid*> deck;
  LineController* line = nullptr;
};

TEST_F(CarRoutesTest, ACarDraggedOntoTheDeckParksAndTheNextOneOntoFilledCellsGoesHome) {
  StartGame();
  LineFollower* first = HeadCar();
  ASSERT_NE(first, nullptr);
  const Vector3 quay = first->transform()->position();
  // Over the quay's edge, across the gap and onto the deck's middle column, released over
  // its middle row: the car stands on that row's cell and, if it is longer, the cells
  // nearer the quay.
  Drag(first, {quay + Vector3(0.3f, 0, 0.8f), Vector3(0.3f, 0, -9.6f), Vector3(0.2f, 0, kDeckZ)});
  world.StepSeconds(4.0);
  EXPECT_TRUE(first->snappedalready);
  EXPECT_LT(Vector3::Distance(first->transform()->position(), Vector3(0, 0, kDeckZ)), 1e-3f)
      << first->transform()->position().ToString();
  // A car type covers SizeX by SizeZ cells (the line draws its types at random).
  const int covered = first->carData->SizeX * first->carData->SizeZ;
  EXPECT_EQ(FilledCells(), covered);
  EXPECT_EQ(static_cast<int>(first->filledCells().size()), covered);
  EXPECT_FALSE(first->lineToFollow);

  // The line closes up behind it and is full again.
  world.StepSeconds(3.0);
  EXPECT_EQ(static_cast<int>(line->CarsOnQueue.size()), 4);
  for (const auto& waiting : line->CarsOnQueue) EXPECT_NE(waiting.get(), first->gameObject());

  LineFollower* second = HeadCar();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  const Vector3 home = second->firstpos;
  Drag(second, {home + Vector3(1.3f, 0, 0.8f), Vector3(1.3f, 0, -9.6f), Vector3(1.2f, 0, kDeckZ),
                Vector3(0.2f, 0, kDeckZ)});
  world.StepSeconds(5.0);
  EXPECT_FALSE(second->snappedalready);
  EXPECT_LT(Vector3::Distance(second->transform()->position(), home), 1e-3f)
      << second->transform()->position().ToString();
  EXPECT_EQ(FilledCells(), covered);
  EXPECT_TRUE(first->snappedalready);
}

// A car on its way to the deck is pressed again: it stops where it is while the finger
// draws, and the new route takes it onto the deck.
TEST_F(CarRoutesTest, ADrivingCarPressedStopsWhereItIsAndDrivesItsNewRoute) {
  StartGame();
  LineFollower* car = HeadCar();
  ASSERT_NE(car, nullptr);
  const Vector3 quay = car->transform()->position();
  Drag(car, {quay + Vector3(0.3f, 0, 0.8f), Vector3(0.3f, 0, -9.6f), Vector3(0.2f, 0, kDeckZ)});
  world.StepSeconds(0.4);
  ASSERT_EQ(car->carState, CarState::Moving);
  ASSERT_FALSE(car->mainCollider[0]->enabled()) << "a driving car stands on its trigger body";
  const Vector3 stopped = car->transform()->position();
  ASSERT_GT(Vector3::Distance(stopped, quay), 0.5f) << "on its way";

  Vector3 at = car->crashCollider[0]->bounds().center;
  engine::Input::QueuePointerDown(Screen(at));
  world.Step();
  EXPECT_FALSE(car->enabled()) << "drawing";
  const Vector3 held = car->transform()->position();
  EXPECT_LT(Vector3::Distance(held, stopped), 0.2f);
  world.StepFrames(20);
  EXPECT_EQ(car->transform()->position(), held) << "it waits while the finger rests";
  const Vector3 end(0.2f, 0, kDeckZ);
  for (int i = 1; i <= 24; ++i) {
    engine::Input::QueuePointerMove(Screen(Vector3::Lerp(at, end, i / 24.0f)));
    world.Step();
  }
  engine::Input::QueuePointerUp(Screen(end));
  world.Step();
  EXPECT_TRUE(car->enabled());
  world.StepSeconds(4.0);
  EXPECT_TRUE(car->snappedalready);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), Vector3(0, 0, kDeckZ)), 1e-3f)
      << car->transform()->position().ToString();
  EXPECT_EQ(FilledCells(), car->carData->SizeX * car->carData->SizeZ);
}

}  // namespace
