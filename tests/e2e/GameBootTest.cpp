#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "framework/levels/LevelPrefab.h"
#include "gameplay/GameTypes.h"

namespace {

// The real game booted from its boot scene while other scenes are already loaded, as when a
// developer starts the game with scenes open; fresh in-memory saved preferences for each boot.
class GameBootTest : public ::testing::Test {
 protected:
  GameBootTest() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  }
  ~GameBootTest() override { engine::PlayerPrefs::Uninstall(); }

  // Loads the scenes, then the boot scene, and runs three seconds; returns the scenes then
  // loaded and the level objects in them.
  static std::vector<std::string> Boot(const std::vector<std::string>& alsoLoaded, size_t& levels) {
    engine::PlayerPrefs::Uninstall();
    engine::World world;
    for (const std::string& scene : alsoLoaded) engine::SceneManager::LoadScene(scene);
    engine::SceneManager::LoadScene("EmptyScene");
    world.StepFrames(180);
    std::vector<std::string> names;
    for (engine::Scene* scene : world.scenes()) names.push_back(scene->name());
    levels = world.FindObjectsOfType<Vandrel::Managers::Scene::LevelPrefab>().size();
    return names;
  }

  engine::LogCapture log;
};

// The hub starts first (its SDK is ready in the first frame) and asks for the loader scene,
// whose level arrives while the boot routine is still unloading the scenes it found: the
// scenes found are unloaded, the level the loader brings in stays.
TEST_F(GameBootTest, TheLevelTheLoaderBringsInSurvivesTheBootRoutine) {
  const std::vector<std::vector<std::string>> cases = {
      {"ManagerScene", "GameScene"},
      {"GameScene", "ManagerScene", "GameScene"},
  };
  for (const std::vector<std::string>& alsoLoaded : cases) {
    SCOPED_TRACE(::testing::PrintToString(alsoLoaded));
    size_t levels = 0;
    EXPECT_EQ(Boot(alsoLoaded, levels), (std::vector<std::string>{"ManagerScene", "GameScene"}));
    EXPECT_EQ(levels, 1u);
    EXPECT_TRUE(log.Contains("Initalized Level: Level1(Clone)"));
  }
}

}  // namespace
