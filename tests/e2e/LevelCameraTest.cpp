#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "gameplay/GameTypes.h"

namespace {

// The real game booted in this process: the level's main camera carries the camera brain,
// so the virtual camera switched on last in the level decides the view.
TEST(LevelCameraTest, TheLevelsMainCameraShowsTheLiveVirtualCamera) {
  RegisterGameTypes();
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  engine::PlayerPrefs::Uninstall();
  engine::Screen::SetResolution(540, 960);
  engine::LogCapture log;
  engine::World world;
  ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
  world.StepFrames(180);
  ASSERT_TRUE(log.Contains("Initalized Level: Level1(Clone)"));
  world.StepSeconds(2.0);  // the rig has switched from its load view to its start view
  engine::Camera* main = engine::Camera::main();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->GetComponent<engine::CameraBrain>(), nullptr);
  engine::GameObject* view = engine::GameObject::Create("Map View");
  view->transform()->SetPosition(engine::Vector3(4, 40, -20));
  view->transform()->SetEulerAngles(engine::Vector3(70, 0, 0));
  view->AddComponent<engine::VirtualCamera>();
  // The latest camera switched on wins; the brain blends to it from the rig's view.
  world.StepSeconds(1.5);
  const engine::Vector3 at = main->transform()->position();
  EXPECT_NEAR((at - engine::Vector3(4, 40, -20)).magnitude(), 0, 1e-3) << "blended to the new view";
  engine::PlayerPrefs::Uninstall();
}

}  // namespace
