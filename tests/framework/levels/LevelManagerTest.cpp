/*
 * Checks how the level manager picks, loads and reloads levels, both as scenes and as templates
 * placed in a container scene. The saved counter and order select the level, and the journal then
 * shows in which order its components wake, start and are set up around the LevelLoaded event.
 * That order differs between the two modes, which matters to code run at set-up. Further tests
 * cover a refused asset and the path helper.
 */
#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelPrefab.h"

namespace Vandrel::Testing {
namespace {

using Managers::LevelManager;

class SceneModeTest : public LevelFlowFixture {};

TEST_F(SceneModeTest, ChoiceTable) {
  struct Case {
    int level;           // saved "Level" (-99: none)
    const char* order;   // saved "LevelList" (nullptr: none)
    const char* loaded;  // the level scene whose probe is live
    const char* savedAfter;
  };
  // The counter wraps over the saved order: 5 with three entries gives 5 mod 3 = 2, and 4 with
  // [2,1] gives entry 0, which is level 2. A two-entry order is rebuilt at counter 1 but kept at
  // counter 4, since short orders are normal once the first pass is over.
  const Case cases[] = {
      {-99, nullptr, "Level 0", R"({"levels":[0,1,2]})"},  // first run
      {5, R"({"levels":[0,1,2]})", "Level 2", R"({"levels":[0,1,2]})"},
      {0, R"({"levels":[9,1,2]})", "Level 0", R"({"levels":[9,1,2]})"},  // 9 wraps to 0
      {1, R"({"levels":[2,1]})", "Level 1", R"({"levels":[0,1,2]})"},    // first pass: rebuilt
      {4, R"({"levels":[2,1]})", "Level 2", R"({"levels":[2,1]})"},      // later: kept
      {0, "", "Level 0", R"({"levels":[0,1,2]})"},                       // corrupt orders
      {0, "garbage", "Level 0", R"({"levels":[0,1,2]})"},
      {0, R"({"levels":[-1]})", "Level 0", R"({"levels":[0,1,2]})"},
      {0, R"({"levels":[]})", "Level 0", R"({"levels":[0,1,2]})"},
      {-4, R"({"levels":[0,1,2]})", "Level 0", R"({"levels":[0,1,2]})"},  // negative counter
  };
  engine::Debug::SetStderr(false);
  for (const Case& c : cases) {
    // A world per case keeps the probe search below from finding levels loaded by an earlier case.
    engine::World caseWorld;
    engine::PlayerPrefs::Uninstall();
    if (c.level != -99) engine::PlayerPrefs::SetInt("Level", c.level);
    if (c.order) engine::PlayerPrefs::SetString("LevelList", c.order);
    auto* levels = engine::Assets::Load<LevelManager>("data/Levels.asset.json");
    ASSERT_NE(levels, nullptr);
    levels->Initialize();
    caseWorld.StepFrames(2);
    std::vector<std::string> live;
    for (LevelProbe* probe : caseWorld.FindObjectsOfType<LevelProbe>())
      live.push_back(probe->name());
    EXPECT_EQ(live, std::vector<std::string>{c.loaded})
        << c.level << " " << (c.order ? c.order : "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LevelList"), c.savedAfter);
  }
  engine::Debug::SetStderr(true);
}

TEST_F(SceneModeTest,
       LevelComponentsHaveStartedWhenLevelLoadedIsRaisedAndFinishComesAfterOneSecond) {
  Boot();
  world.StepFrames(3);
  std::vector<std::string> journal = LevelJournal();
  // An entry that is missing gives the journal's size, which is past every real position.
  auto at = [&](const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) - journal.begin();
  };
  // The set-up runs inside the LevelLoaded raise (the game manager's handler).
  EXPECT_LT(at("Awake Level 0"), at("Start Level 0"));
  EXPECT_LT(at("Start Level 0"), at("SetUp Level 0"));
  EXPECT_LT(at("SetUp Level 0"), at("LevelStart"));  // controller None: starts at once
  // Boot adds its notes after the hub is initialized, so the manager's handler runs first and
  // raises LevelStart before LevelLoaded is noted.
  EXPECT_LT(at("LevelStart"), at("LevelLoaded"));
  EXPECT_EQ(Count("LoadSceneFinish"), 0);
  const double began = 0;  // the load began in Initialize, before the first frame
  while (Count("LoadSceneFinish") == 0 && world.clocks().time < 3) world.Step();
  EXPECT_NEAR(world.clocks().time - began, 1.0, 1.0 / 60 + 1e-6);
  // The loader scene is gone one step after the finish event.
  world.Step();
  EXPECT_EQ(engine::SceneManager::GetSceneByName("LevelLoaderScene"), nullptr);
  EXPECT_EQ(hub->lastLoadedScene, "scenes/Level0.scene");
}

TEST_F(SceneModeTest, RestartReloadsTheLevelThroughTheLoaderScene) {
  Boot();
  // Lets the first load run past its finish event before the restart is asked for.
  world.StepFrames(90);
  bus().InvokeEvent(EventTypes::LevelRestart, nullptr);
  world.StepFrames(5);
  // A single probe shows that the old level was unloaded and not left beside the new one.
  EXPECT_EQ(LoadedProbes(), std::vector<std::string>{"Level 0"});
  EXPECT_EQ(Count("LevelLoaded"), 2);
}

class TemplateModeTest : public LevelFlowFixture {
 protected:
  TemplateModeTest() : LevelFlowFixture("template-mode") {}
};

TEST_F(TemplateModeTest,
       TemplateGetsItsFirstFrameCallAfterLevelLoadedAndReloadsLeaveNoOldInstance) {
  Boot();
  world.StepFrames(2);
  std::vector<std::string> journal = LevelJournal();
  auto at = [&](const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) - journal.begin();
  };
  EXPECT_LT(at("Awake Level A(Clone)"), at("SetUp Level A(Clone)"));
  EXPECT_LT(at("SetUp Level A(Clone)"), at("LevelLoaded"));
  // Unlike in scene mode, Start comes after set-up here, so OnSceneLoadComplete cannot rely on
  // work done in Start.
  EXPECT_LT(at("LevelLoaded"), at("Start Level A(Clone)"));
  // The level saved inside the container scene was cleared before the template was placed.
  EXPECT_EQ(world.FindObjectsOfType<Managers::Scene::LevelPrefab>().size(), 1u);
  world.StepFrames(90);
  // Two reloads in a row would reveal instances that pile up.
  for (int reload = 0; reload < 2; ++reload) {
    bus().InvokeEvent(EventTypes::LevelFinish, nullptr);
    world.StepFrames(90);
  }
  EXPECT_EQ(LoadedProbes(), std::vector<std::string>{"Level A(Clone)"});
  EXPECT_EQ(world.FindObjectsOfType<Managers::Scene::LevelPrefab>(true).size(), 1u);
  EXPECT_TRUE(hub->lastLoadedScenePrefab);
  EXPECT_EQ(hub->lastLoadedScene, "scenes/Container.scene");
}

// A level template that holds a level loader would load its level again every frame.
TEST_F(TemplateModeTest, LevelTemplateHoldingALevelLoaderIsAContentError) {
  std::string error;
  // The load returns null and fills the error text, which names the entry at fault: levelPrefabs/1
  // is the second template, counted from zero.
  EXPECT_EQ(engine::Assets::LoadAs("data/ReloadingLevels.asset.json",
                                   engine::TypeOf<LevelManager>(), &error),
            nullptr);
  EXPECT_EQ(error,
            "template-mode/data/ReloadingLevels.asset.json: /fields: levelPrefabs/1: the level "
            "template template-mode/levels/Reloading.template.json holds a LevelLoader, which "
            "would load the level again every frame");
  // The refused asset does not stop a good one of the same type from loading.
  EXPECT_NE(engine::Assets::Load<LevelManager>("data/Levels.asset.json"), nullptr);
}

TEST(NameFromPathTest, Table) {
  EXPECT_EQ(LevelManager::NameFromPath("scenes/levels/Level3.scene"), "Level3");
  EXPECT_EQ(LevelManager::NameFromPath("GameScene.scene"), "GameScene");
  // The dot in the folder name must not be taken for the start of the extension.
  EXPECT_EQ(LevelManager::NameFromPath("a/b.c/Name.scene"), "Name");
}

}  // namespace
}  // namespace Vandrel::Testing
