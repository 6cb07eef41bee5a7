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
#include "gameplay/GameTypes.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipFollower.h"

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

  engine::World world;
};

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
