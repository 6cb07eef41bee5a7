/*
 * Drags cars from the head of a line onto a ferry's deck with a simulated finger and checks where
 * they end up: parked on cells, back in the line, or delivered across the water. Each test first
 * calls ZoomOntoTheFerryAtPortOne, which fills the `ferry` and `line` that the rest of the test
 * works with. Input and driving advance only as the world is stepped, so a drag is followed by a
 * stretch of simulated seconds before its outcome is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LiveGame.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using engine::Vector3;

// The real game, started by the first tap and zoomed onto the small ferry that "Port 1"
// berths, through its zoom control.
class CarRoutesTest : public e2e::LiveGame {
 protected:
  void ZoomOntoTheFerryAtPortOne() {
    StartGame();
    world.StepSeconds(1.0);
    PortController* port = Port("Port 1");
    ASSERT_TRUE(port && port->dockedFerry) << "Port 1 berths its ferry";
    ferry = port->dockedFerry.get();
    // The zoom control is a child of this popup, so the popup has to be showing before the tap
    // below can stand for a player's.
    ASSERT_TRUE(ferry->PopUp && ferry->PopUp->activeInHierarchy());
    TapControl(*ferry->PopUp->transform()->Find("Zoom")->gameObject());
    world.StepSeconds(2.0);
    ASSERT_TRUE(Game()->ZoomInState);
    line = Line("Line Port 1");
    ASSERT_NE(line, nullptr);
  }

  // Presses on the car's body and slides through the points.
  void DragCar(LineFollower* car, std::vector<Vector3> through) {
    // The press point is put in front of the caller's points, so callers pass only where the
    // finger goes next. It comes from the main collider, which is off while a car drives; the test
    // of a driving car therefore presses on `crashCollider` by hand.
    through.insert(through.begin(), car->mainCollider[0]->bounds().center);
    Drag(through);
  }

  ShipController* ferry = nullptr;
  LineController* line = nullptr;
};

TEST_F(CarRoutesTest, ACarDraggedOntoTheDeckParksAndTheNextOneOntoFilledCellsGoesHome) {
  ZoomOntoTheFerryAtPortOne();
  LineFollower* first = HeadCar(line);
  ASSERT_NE(first, nullptr);
  // The deck's middle cell; a longer car also covers the cells behind it, toward the quay.
  const Vector3 ferryAt = ferry->transform()->position();
  Grid* target = CellAt(*ferry, Vector3(ferryAt.x, 0, ferryAt.z));
  const Vector3 spot = target->transform()->position();
  const Vector3 quay = first->transform()->position();
  // The route ends 0.2 to the side of the cell's centre on purpose: parking within 0.001 of the
  // centre then shows that the car snapped to the cell and didn't merely stop where the finger
  // lifted.
  DragCar(first, {quay + Vector3(0.2f, 0, 1.0f), Vector3(spot.x + 0.2f, 0, spot.z - 1.8f),
                  Vector3(spot.x + 0.2f, 0, spot.z)});
  world.StepSeconds(4.0);
  ASSERT_TRUE(first->snappedalready);
  const Vector3 parked = first->transform()->position();
  EXPECT_LT(Vector3::Distance(Vector3(parked.x, 0, parked.z), Vector3(spot.x, 0, spot.z)), 1e-3f)
      << parked.ToString();
  // A car type covers SizeX by SizeZ cells (the line draws its types at random).
  const int covered = first->carData->SizeX * first->carData->SizeZ;
  // The deck's count and the car's own list must agree: a car of 1 by 2 cells fills two on both
  // sides.
  EXPECT_EQ(FilledCells(*ferry), covered);
  EXPECT_EQ(static_cast<int>(first->filledCells().size()), covered);
  EXPECT_TRUE(target->isFilled());
  EXPECT_FALSE(first->lineToFollow);

  // The line closes up behind it and is full again.
  world.StepSeconds(3.0);
  // The head car has left, so a count of 4 means that another car has joined at the back.
  EXPECT_EQ(static_cast<int>(line->CarsOnQueue.size()), 4);
  for (const auto& waiting : line->CarsOnQueue) EXPECT_NE(waiting.get(), first->gameObject());

  LineFollower* second = HeadCar(line);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  // Read before the drag, as this is the place the refused car must come back to.
  const Vector3 home = second->firstpos;
  // Runs alongside at 1.2 to the right until level with the parked car's cell, then slides
  // sideways onto it, so the route ends on filled cells.
  DragCar(second, {home + Vector3(1.2f, 0, 1.0f), Vector3(spot.x + 1.2f, 0, spot.z - 1.8f),
                   Vector3(spot.x + 1.2f, 0, spot.z), Vector3(spot.x + 0.2f, 0, spot.z)});
  world.StepSeconds(5.0);
  EXPECT_FALSE(second->snappedalready);
  EXPECT_LT(Vector3::Distance(second->transform()->position(), home), 1e-3f)
      << second->transform()->position().ToString();
  // An unchanged count shows both that the refused car took no cells and that the parked one lost
  // none.
  EXPECT_EQ(FilledCells(*ferry), covered);
  EXPECT_TRUE(first->snappedalready);
}

TEST_F(CarRoutesTest, TwoCarsSailedAcrossLeaveTheFerryAndArePaidAndCounted) {
  ZoomOntoTheFerryAtPortOne();
  const Vector3 ferryAt = ferry->transform()->position();
  // Handles rather than plain pointers, because the cars are destroyed during the crossing and the
  // check at the end asks whether each handle has gone empty.
  std::vector<engine::Handle<engine::GameObject>> cars;
  for (float column : {0.0f, 2.0f}) {
    // Asked for again in each pass, since the car parked in the pass before is no longer the head
    // of the line.
    LineFollower* car = HeadCar(line);
    ASSERT_NE(car, nullptr);
    const Vector3 spot =
        CellAt(*ferry, Vector3(ferryAt.x + column, 0, ferryAt.z))->transform()->position();
    const Vector3 start = car->transform()->position();
    DragCar(car, {start + Vector3(column + 0.2f, 0, 1.0f), Vector3(spot.x + 0.2f, 0, spot.z - 1.8f),
                  Vector3(spot.x + 0.2f, 0, spot.z)});
    world.StepSeconds(4.0);
    ASSERT_TRUE(car->snappedalready) << "car " << cars.size();
    cars.emplace_back(car->gameObject());
  }
  // Taken after parking and before sailing, so the differences below come from the crossing alone.
  // They are compared as differences, so the starting values don't matter: a balance of 100 has to
  // become 120.
  const int balance = Hub()->currencyManager->currencies[0].currencyAmount;
  const int deliveries = engine::PlayerPrefs::GetInt("Delivery");
  const int crossings = engine::PlayerPrefs::GetInt("FerryDelever");
  TapControl(*Hud()->ZoomOutButton);
  world.StepSeconds(2.0);
  ASSERT_FALSE(Game()->ZoomInState);

  // Dragged from its deck's far end across the water to the top bank.
  const Vector3 from = ferry->transform()->position() + Vector3(1.5f, 0.5f, 1.2f);
  // x stays the same, so the route runs straight across to z = 9.
  Drag({from, Vector3(from.x, -0.7f, 9.0f)}, 30);
  // Checked before any time passes, which tells a drag that drew no route from a ferry that had
  // one but failed to deliver.
  ASSERT_TRUE(ferry->GetComponent<ShipFollower>()->lineToFollow) << "the drag drew a route";
  world.StepSeconds(10.0);
  for (const auto& car : cars) EXPECT_FALSE(car) << "every car drove off and is gone";
  EXPECT_EQ(Hub()->currencyManager->currencies[0].currencyAmount, balance + 20);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Delivery"), deliveries + 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryDelever"), crossings + 1);
  EXPECT_EQ(FilledCells(*ferry), 0);
}

// A car on its way to the deck is pressed again: it stops where it is while the finger
// draws, and the new route takes it onto the deck.
// The settings panel opened over the close-up covers the head of the line: a drag begun on
// the panel over the head car and ending over the deck routes no car, also once the panel is
// closed again.
TEST_F(CarRoutesTest, ADragOnTheSettingsPanelOverACarLeavesTheCarInItsLine) {
  ZoomOntoTheFerryAtPortOne();
  LineFollower* head = HeadCar(line);
  ASSERT_NE(head, nullptr);
  const Vector3 home = head->transform()->position();
  TapControl(*Hud()->settingsButton);
  world.StepSeconds(1.5);
  engine::Transform* panel = Hub()->menuManager->settingsPanel->transform();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  // Establishes what the test rests on: at the head car's place on the screen, the first thing hit
  // must belong to the panel. Otherwise the drag below would not be a drag on the panel at all.
  const std::vector<engine::GameObject*> over =
      world.Service<engine::EventSystem>().RaycastAll(Seen(home));
  ASSERT_TRUE(!over.empty() && over.front()->transform()->IsChildOf(panel))
      << "the panel lies over the head car";
  const Vector3 spot = ferry->transform()->position();
  DragCar(head, {home + Vector3(0, 0, 1.0f), Vector3(spot.x, 0, spot.z - 1.8f), spot});
  engine::GameObject* close = nullptr;
  // The predicate keeps the match in `close` itself and returns true from then on.
  world.FindObject([&close](engine::GameObject& object) {
    if (object.name() == "CloseButton") close = &object;
    return close != nullptr;
  });
  ASSERT_NE(close, nullptr);
  TapControl(*close);
  // Time for a wrongly kept route to show: a car that had one would have left `home` by now.
  world.StepSeconds(4.0);
  EXPECT_FALSE(head->lineToFollow);
  EXPECT_FALSE(head->snappedalready);
  EXPECT_EQ(FilledCells(*ferry), 0);
  EXPECT_LT(Vector3::Distance(head->transform()->position(), home), 1e-3f);
}

TEST_F(CarRoutesTest, ADrivingCarPressedStopsWhereItIsAndDrivesItsNewRoute) {
  ZoomOntoTheFerryAtPortOne();
  LineFollower* car = HeadCar(line);
  ASSERT_NE(car, nullptr);
  const Vector3 ferryAt = ferry->transform()->position();
  const Vector3 spot = CellAt(*ferry, Vector3(ferryAt.x, 0, ferryAt.z))->transform()->position();
  const Vector3 quay = car->transform()->position();
  DragCar(car, {quay + Vector3(0.2f, 0, 1.0f), Vector3(spot.x + 0.2f, 0, spot.z - 1.8f),
                Vector3(spot.x + 0.2f, 0, spot.z)});
  // Long enough to be more than 0.5 away from the quay, short enough to be still under way; the
  // asserts below hold the test to both.
  world.StepSeconds(0.4);
  ASSERT_EQ(car->carState, CarState::Moving);
  ASSERT_FALSE(car->mainCollider[0]->enabled()) << "a driving car stands on its trigger body";
  const Vector3 stopped = car->transform()->position();
  ASSERT_GT(Vector3::Distance(stopped, quay), 0.5f) << "on its way";

  Vector3 at = car->crashCollider[0]->bounds().center;
  // The press, moves and release are queued by hand here instead of through DragCar, so that the
  // car can be checked while the finger is down.
  engine::Input::QueuePointerDown(Seen(at));
  world.Step();
  EXPECT_FALSE(car->enabled()) << "drawing";
  const Vector3 held = car->transform()->position();
  // One step lies between the two readings, hence the allowance of 0.2 instead of an exact match.
  EXPECT_LT(Vector3::Distance(held, stopped), 0.2f);
  world.StepFrames(20);
  EXPECT_EQ(car->transform()->position(), held) << "it waits while the finger rests";
  const Vector3 end(spot.x + 0.2f, 0, spot.z);
  for (int i = 1; i <= 24; ++i) {
    // Each point gets a step of its own, so the finger slides rather than jumps: i = 12 is
    // halfway, and i = 24 gives 1.0, exactly `end`.
    engine::Input::QueuePointerMove(Seen(Vector3::Lerp(at, end, i / 24.0f)));
    world.Step();
  }
  engine::Input::QueuePointerUp(Seen(end));
  world.Step();
  EXPECT_TRUE(car->enabled());
  world.StepSeconds(4.0);
  EXPECT_TRUE(car->snappedalready);
  const Vector3 parked = car->transform()->position();
  EXPECT_LT(Vector3::Distance(Vector3(parked.x, 0, parked.z), Vector3(spot.x, 0, spot.z)), 1e-3f)
      << parked.ToString();
  // Just one footprint may be filled: the abandoned first route must leave no cells taken besides
  // those the car now stands on.
  EXPECT_EQ(FilledCells(*ferry), car->carData->SizeX * car->carData->SizeZ);
}

}  // namespace
