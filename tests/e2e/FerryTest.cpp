#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "framework/core/MainManager.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using engine::Vector3;
using Vandrel::Managers::MainManager;

// The real game in this process on a phone-sized screen, with fresh saved preferences,
// started by the first tap. The player's finger goes through the engine's input queue at the
// screen points where the live camera shows things.
class FerryTest : public ::testing::Test {
 protected:
  FerryTest() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
    EXPECT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
    world.StepFrames(180);
    Tap(engine::Vector2(270, 480));
    world.StepSeconds(2.0);
    for (PortController* port : world.FindObjectsOfType<PortController>()) {
      if (port->name() == "Port 1") first = port;
      if (port->name() == "Port 2") across = port;
    }
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      if (line->name() == "Line Port 1") queue = line;
    }
  }
  ~FerryTest() override {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  void Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }
  static engine::Vector2 Seen(const Vector3& point) {
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(point);
    return engine::Vector2(screen.x, screen.y);
  }
  // Presses at the first world point, slides through the others a frame at a time in small
  // steps, and lifts at the last.
  void Drag(const std::vector<Vector3>& through, int steps = 12) {
    Vector3 at = through[0];
    engine::Input::QueuePointerDown(Seen(at));
    world.Step();
    for (size_t n = 1; n < through.size(); ++n) {
      const Vector3 from = at;
      for (int i = 1; i <= steps; ++i) {
        at = Vector3::Lerp(from, through[n], static_cast<float>(i) / steps);
        engine::Input::QueuePointerMove(Seen(at));
        world.Step();
      }
    }
    engine::Input::QueuePointerUp(Seen(at));
    world.Step();
  }
  // Taps the centre of a control wherever it is shown.
  void TapControl(const engine::GameObject& control) {
    engine::Vector2 at;
    ASSERT_TRUE(
        engine::CanvasSystem::ScreenCentre(*control.GetComponent<engine::RectTransform>(), at))
        << control.name() << " is not on the screen";
    Tap(at);
  }
  // The rig's index of the live camera, -1 for none of them.
  int LiveCamera() {
    CameraSystem* rig = MainManager::Instance()->cameraSystem.get();
    engine::VirtualCamera* live = world.Service<engine::VirtualCameraSystem>().LiveCamera();
    for (int i = 0; i < static_cast<int>(rig->Vcams.size()); ++i) {
      if (rig->Vcams[i] == live) return i;
    }
    return -1;
  }
  // The car at the head of the first port's line once it may be routed and stands there.
  LineFollower* HeadCar() {
    for (int frame = 0; frame < 600; ++frame) {
      if (!queue->CarsOnQueue.empty() && queue->CarsOnQueue[0]) {
        auto* car = queue->CarsOnQueue[0]->GetComponent<LineFollower>();
        if (car->finished) {
          world.StepSeconds(1.6);  // the rest of its last queue step
          return car;
        }
      }
      world.Step();
    }
    return nullptr;
  }
  Vandrel::Managers::GameManager* Game() { return MainManager::Instance()->gameManager.get(); }

  engine::World world;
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
  const Vector3 shown = engine::Camera::main()->WorldToScreenPoint(ship->transform()->position());
  EXPECT_NEAR(shown.x, 270, 2) << "the close-up looks at the ferry";
  EXPECT_NEAR(shown.y, 480, 2);

  // A car from the head of the line onto the deck's middle cell, in the close-up.
  LineFollower* car = HeadCar();
  ASSERT_NE(car, nullptr);
  const engine::Handle<engine::GameObject> carObject(car->gameObject());
  const Vector3 deck = ship->transform()->position() + Vector3(0, 0.5f, 0);
  const Vector3 from = car->mainCollider[0]->bounds().center;
  Drag({from, from + Vector3(0.3f, 0, 0.8f), Vector3(deck.x + 0.3f, 0, deck.z - 1.2f),
        Vector3(deck.x + 0.2f, 0, deck.z)});
  world.StepSeconds(4.0);
  ASSERT_TRUE(car->snappedalready) << "the car parked on the deck";
  ASSERT_EQ(ship->Vehicles.size(), 1u);
  EXPECT_EQ(ship->Vehicles[0].get(), car->gameObject());

  auto* hud = MainManager::Instance()->menuManager->gamePanel.get();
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
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryDelever"), 1);
  EXPECT_FALSE(carObject) << "the car drove off the ferry and is gone";
  EXPECT_EQ(LiveCamera(), 1) << "the map is back after the unloading";
}

}  // namespace
