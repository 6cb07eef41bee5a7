/*
 * Boots the game from EmptyScene on a small set of fixture scenes and checks which scenes and
 * managers are left. Each test calls Boot, which loads the extra scenes first and the boot scene
 * last, then steps the world long enough for the start-up to finish. The content root and the
 * saved preferences are shared by the whole program, so the fixture sets them up before a test,
 * and the root is put back after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "framework/core/MainManager.h"

namespace Vandrel::Testing {
namespace {

using engine::SceneManager;

// Boots from the boot scene, with other scenes already loaded, on a small fixture game.
class BootTest : public ::testing::Test {
 protected:
  BootTest() {
    RegisterGameTypes();
    engine::PlayerPrefs::Uninstall();
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/boot");
  }
  // Later tests in the same program load from the real content folder, so the fixture root must
  // not stay set.
  ~BootTest() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (engine::Scene* scene : world.scenes()) names.push_back(scene->name());
    return names;
  }
  void Boot(const std::vector<std::string>& alsoLoaded) {
    for (const std::string& scene : alsoLoaded) SceneManager::LoadScene(scene);
    SceneManager::LoadScene("EmptyScene");
    world.StepFrames(12);
  }

  engine::World world;
};

TEST_F(BootTest, OnlyTheBootSceneLoadsTheManagerSceneAndStartsOnce) {
  Boot({});
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"ManagerScene", "LevelLoaderScene"}));
  Managers::MainManager* hub = Managers::MainManager::Instance();
  ASSERT_TRUE(hub && hub->initialized());
  // Both ways in (the SDK's ready call and the boot routine) reached Initialize; it ran once.
  EXPECT_EQ(hub->eventManager->HandlerCount(EventTypes::CurrencyEarned), 1);
  EXPECT_EQ(world.FindObjectsOfType<Managers::MainManager>().size(), 1u);
}

// ManagerScene is already loaded when the boot starts. A second copy would show up both in the
// scene list and as a second MainManager.
TEST_F(BootTest, OtherScenesAreUnloadedAndNoSecondManagerSceneIsLoaded) {
  Boot({"Other1", "ManagerScene", "Other2"});
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"ManagerScene", "LevelLoaderScene"}));
  EXPECT_EQ(world.FindObjectsOfType<Managers::MainManager>().size(), 1u);
  EXPECT_TRUE(Managers::MainManager::Instance()->initialized());
}

}  // namespace
}  // namespace Vandrel::Testing
