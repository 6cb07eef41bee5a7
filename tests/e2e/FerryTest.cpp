/*
 * Plays one whole crossing in the running game: a car goes from the queue onto the docked ferry,
 * the ferry sails, and the far port unloads it. The fixture boots the level and finds its ports
 * and line by object name. The test then acts only through taps and drags, reading game state
 * between them. Gestures are aimed through the current camera view, so each stage relies on the
 * zoom and positions the previous one left.
 */
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using engine::Vector3;

// The real game, started by the first tap, with the two ports of the first crossing and the
// first port's line of cars.
class FerryTest : public e2e::LiveGame {
 protected:
  FerryTest() {
    StartGame();
    // The lookups must follow StartGame, which loads the level; each gives null when no object has
    // the name, so the test asserts all three before use.
    first = Port("Port 1");
    across = Port("Port 2");
    queue = Line("Line Port 1");
  }

  // The qualifier is needed because this overload hides the inherited one. The call may step the
  // world while it waits for a car, and returns null if none is ready within 600 frames.
  LineFollower* HeadCar() { return LiveGame::HeadCar(queue); }

  PortController* first = nullptr;
  PortController* across = nullptr;
  LineController* queue = nullptr;
};

TEST_F(FerryTest, ZoomLoadZoomOutAndSailTheFirstFerryAcrossToUnload) {
  ASSERT_TRUE(first && across && queue);
  ASSERT_TRUE(first->dockedFerry) << "the first port spawns and docks its small ferry";
  ShipController* ship = first->dockedFerry.get();
  ASSERT_TRUE(ship->PopUp->activeSelf()) << "the zoom control shows on the map";
  ASSERT_EQ(LiveCamera(), 0);

  TapControl(*ship->PopUp->transform()->Find("Zoom")->gameObject());
  world.StepSeconds(1.0);
  EXPECT_TRUE(Game()->ZoomInState);
  EXPECT_EQ(Game()->ActiveShip.get(), ship->gameObject());
  EXPECT_EQ(LiveCamera(), 3) << "the small ferry's close-up of the bottom bank";
  EXPECT_FALSE(ship->PopUp->activeSelf());
  // The screen is 540 x 960, so a centred ferry projects to (270, 480), give or take two pixels.
  const Vector3 shown = engine::Camera::main()->WorldToScreenPoint(ship->transform()->position());
  EXPECT_NEAR(shown.x, 270, 2) << "the close-up looks at the ferry";
  EXPECT_NEAR(shown.y, 480, 2);

  // A car from the head of the line onto the deck's middle cell, in the close-up.
  LineFollower* car = HeadCar();
  ASSERT_NE(car, nullptr);
  // Taken while the car exists: the handle tests false once the object is destroyed, whereas the
  // raw car pointer would dangle after unloading.
  const engine::Handle<engine::GameObject> carObject(car->gameObject());
  const Vector3 deck = ship->transform()->position() + Vector3(0, 0.5f, 0);
  const Vector3 from = car->mainCollider[0]->bounds().center;
  // Three legs of 12 steps, one frame each: 36 moves between the press and the release.
  Drag({from, from + Vector3(0.3f, 0, 0.8f), Vector3(deck.x + 0.3f, 0, deck.z - 1.2f),
        Vector3(deck.x + 0.2f, 0, deck.z)});
  world.StepSeconds(4.0);
  ASSERT_TRUE(car->snappedalready) << "the car parked on the deck";
  ASSERT_EQ(ship->Vehicles.size(), 1u);
  EXPECT_EQ(ship->Vehicles[0].get(), car->gameObject());

  auto* hud = Hud();
  ASSERT_TRUE(hud->ZoomOutButton->activeSelf());
  TapControl(*hud->ZoomOutButton);
  world.StepSeconds(2.5);
  EXPECT_FALSE(Game()->ZoomInState);
  EXPECT_EQ(LiveCamera(), 1);
  EXPECT_EQ(car->transform()->parent(), ship->transform()) << "the car rides along";
  EXPECT_TRUE(ship->PopUp->activeSelf());

  // From the deck's end beside the zoom control across the water to the top bank's port.
  const Vector3 start = ship->transform()->position() + Vector3(2.2f, 0.5f, 0);
  Drag({start, Vector3(start.x, -0.7f, start.z + 3), Vector3(0.5f, -0.7f, 2),
        Vector3(0.5f, -0.7f, 7)},
       10);
  world.StepSeconds(8.0);
  EXPECT_EQ(across->dockedFerry.get(), ship) << "sailed across and docked at the top bank";
  EXPECT_EQ(ship->ShipSide, ShipSide::UpSide) << "unloaded: its side flipped";
  // Preferences start fresh for each test, so the 1 comes from this crossing alone.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryDelever"), 1);
  EXPECT_FALSE(carObject) << "the car drove off the ferry and is gone";
  EXPECT_EQ(LiveCamera(), 1) << "the map is back after the unloading";
}

}  // namespace
