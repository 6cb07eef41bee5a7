#include <gtest/gtest.h>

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
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "framework/core/MainManager.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"
#include "gameplay/scenery/CameraSystem.h"

namespace {

// The real game in this process on a phone-sized screen, with fresh saved preferences,
// started by the first tap; the ferries are played through pointer events on the screen.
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
  // Where the main camera shows a world point.
  static engine::Vector2 Seen(engine::Vector3 point) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(point);
    return engine::Vector2(screen.x, screen.y);
  }
  // Presses at the first world point and drags through the next ones, then lifts.
  void Drag(engine::Vector3 from, engine::Vector3 to, int steps) {
    engine::Input::QueuePointerDown(Seen(from));
    world.Step();
    for (int n = 1; n <= steps; ++n) {
      engine::Input::QueuePointerMove(Seen(from + (to - from) * (static_cast<float>(n) / steps)));
      world.Step();
    }
    engine::Input::QueuePointerUp(Seen(to));
    world.Step();
  }

  // The small ferry where "Port 1" berths it, placed directly.
  engine::GameObject* PlaceFerry() {
    auto* small =
        engine::Assets::Load<engine::Prefab>("templates/ferries/SmallFerry.template.json");
    EXPECT_NE(small, nullptr);
    engine::GameObject* ferry =
        small->Instantiate(engine::Vector3(0, -0.5f, -9.7f), engine::Quaternion::identity());
    world.StepSeconds(0.5);
    return ferry;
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
    CameraSystem* rig = Vandrel::Managers::MainManager::Instance()->cameraSystem.get();
    engine::VirtualCamera* live = world.Service<engine::VirtualCameraSystem>().LiveCamera();
    for (int i = 0; i < static_cast<int>(rig->Vcams.size()); ++i) {
      if (rig->Vcams[i] == live) return i;
    }
    return -1;
  }

  engine::World world;
};

TEST_F(FerryTest, ZoomControlZoomsOntoTheFerryAndTheZoomOutButtonReturnsToTheMap) {
  engine::GameObject* ferry = PlaceFerry();
  auto* ship = ferry->GetComponent<ShipController>();
  ship->OpenPopUp();  // as its port does when the ferry docks on the map
  ASSERT_TRUE(ship->PopUp->activeSelf());
  ASSERT_EQ(LiveCamera(), 0);
  TapControl(*ship->PopUp->transform()->Find("Zoom")->gameObject());
  world.StepSeconds(0.1);
  auto* game = Vandrel::Managers::MainManager::Instance()->gameManager.get();
  EXPECT_TRUE(game->ZoomInState);
  EXPECT_EQ(game->ActiveShip.get(), ferry);
  EXPECT_EQ(LiveCamera(), 3) << "the small ferry's close-up of the bottom bank";
  EXPECT_FALSE(ship->PopUp->activeSelf());
  EXPECT_EQ(ship->ShipStates, ShipStates::CantMove);
  world.StepSeconds(2.5);
  const engine::Vector3 shown =
      engine::Camera::main()->WorldToScreenPoint(ferry->transform()->position());
  EXPECT_NEAR(shown.x, 270, 2) << "the close-up looks at the ferry";
  EXPECT_NEAR(shown.y, 480, 2);

  auto* hud = Vandrel::Managers::MainManager::Instance()->menuManager->gamePanel.get();
  ASSERT_TRUE(hud->ZoomOutButton->activeSelf());
  TapControl(*hud->ZoomOutButton);
  world.StepSeconds(0.1);
  EXPECT_FALSE(game->ZoomInState);
  EXPECT_EQ(LiveCamera(), 1);
  EXPECT_EQ(ship->ShipStates, ShipStates::CanMove);
}

TEST_F(FerryTest, DragFromTheFerryAcrossTheWaterSailsItToTheFarBank) {
  // The small ferry where "Port 1" berths it, placed directly.
  auto* small = engine::Assets::Load<engine::Prefab>("templates/ferries/SmallFerry.template.json");
  ASSERT_NE(small, nullptr);
  engine::GameObject* ferry =
      small->Instantiate(engine::Vector3(0, -0.5f, -9.7f), engine::Quaternion::identity());
  world.StepSeconds(0.5);
  const engine::Vector3 start = ferry->transform()->position();
  Drag(engine::Vector3(1.5f, 0, -9.7f), engine::Vector3(1.5f, -0.7f, 8.0f), 30);
  auto* follower = ferry->GetComponent<ShipFollower>();
  ASSERT_TRUE(follower->lineToFollow) << "the drag drew a route";
  EXPECT_GE(follower->wayPoints.size(), 3u);
  world.StepSeconds(6.0);
  const engine::Vector3 end = ferry->transform()->position();
  EXPECT_GT(end.z, 6.0f) << "from z " << start.z;
  EXPECT_NEAR(end.x, 1.5f, 0.5f);
  EXPECT_TRUE(follower->endPointReached);
  EXPECT_FALSE(follower->lineToFollow) << "the route line is gone at its end";
  EXPECT_EQ(follower->carState, CarState::CanMove);
}

}  // namespace
