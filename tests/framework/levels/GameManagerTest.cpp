/*
 * Checks how the game manager reacts to level events: when it starts a level, which scene it makes
 * active, which flags it flips and what it saves after a win. Tests boot the hub first, then raise
 * events or call the manager's handlers directly, and read the outcome from the journal, the
 * manager's fields and the saved "Level" and "LevelList" values. Those two values work as a pair:
 * the win counter decides when the saved order is rebuilt.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LevelFlowFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/levels/LevelList.h"

namespace Vandrel::Testing {
namespace {

using Managers::ControllerType;
using Managers::Events::EventRunner;
using Managers::Events::LevelLoadedArgs;

using GameManagerTest = LevelFlowFixture;

TEST_F(GameManagerTest, TapWaitsForTheFirstHoldAndStartsOnceEvenAfterAReload) {
  settings->controllerType = ControllerType::Tap;
  Boot();
  world.StepFrames(90);
  EXPECT_EQ(Count("LevelStart"), 0);
  bus().InvokeEvent(EventTypes::LevelRestart, nullptr);  // a reload before the first hold
  world.StepFrames(90);
  EXPECT_EQ(Count("LevelLoaded"), 2);
  EXPECT_EQ(Count("LevelStart"), 0);
  EventRunner::HoldStart(std::make_shared<Managers::Events::Vector3Args>());
  EXPECT_EQ(Count("LevelStart"), 1);
  EXPECT_TRUE(game->started);
  // The start is tied to the first hold, not to each one, so a second hold must leave the count at
  // 1.
  EventRunner::HoldStart(std::make_shared<Managers::Events::Vector3Args>());
  EXPECT_EQ(Count("LevelStart"), 1);
}

TEST_F(GameManagerTest, NoneStartsAtOnceAndLeavesStartedFalse) {
  Boot();
  world.StepFrames(2);
  EXPECT_EQ(Count("LevelStart"), 1);
  // In this mode the flag stays false although LevelStart was raised, so it cannot serve as a
  // general sign that a level is running.
  EXPECT_FALSE(game->started);
}

TEST_F(GameManagerTest, LevelSceneBecomesActiveUnlessTheManagerSceneLightingIsKept) {
  Boot();
  world.StepFrames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level0");
  engine::Scene* managers = hub->gameObject()->scene();
  // The managers' scene is made active again first, so the check below fails if the handler
  // switches to the level scene.
  engine::SceneManager::SetActiveScene(managers);
  game->LevelLoaded(std::make_shared<LevelLoadedArgs>(0, 3, false, true, true));
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), managers);
}

TEST_F(GameManagerTest, FlagsFollowZoomAndDrawingEvents) {
  Boot();
  EventRunner::ZoomIn(std::make_shared<Managers::Events::IntArgs>(1));
  EXPECT_TRUE(game->ZoomInState);
  EventRunner::PlayerDrawing();
  EXPECT_EQ(game->drawState, PlayerDrawState::PlayerDrawing);
  EventRunner::StoppedDrawing();
  EXPECT_EQ(game->drawState, PlayerDrawState::DrawingStopped);
  EventRunner::ZoomOut();
  EXPECT_FALSE(game->ZoomInState);
}

// The play order after each won level, from the first pass's order 0..n-1.
std::vector<std::string> OrdersAfterWins(Managers::GameManager& game, int levels, int tutorials,
                                         bool shuffle, int wins) {
  // Also clears "Level", so each run counts its wins from zero and a second run in the same test
  // is independent of the first.
  engine::PlayerPrefs::DeleteAll();
  Managers::Scene::LevelList first;
  for (int i = 0; i < levels; ++i) first.levels.push_back(i);
  engine::PlayerPrefs::SetString("LevelList", first.ToJson());
  // Hands the manager the tutorial count, level count and shuffle flag that the wins below depend
  // on, so it has to come before them.
  game.LevelLoaded(std::make_shared<LevelLoadedArgs>(tutorials, levels, shuffle, true, true));
  std::vector<std::string> orders;
  for (int win = 0; win < wins; ++win) {
    game.LevelSuccess(nullptr);
    orders.push_back(engine::PlayerPrefs::GetString("LevelList"));
  }
  return orders;
}

TEST_F(GameManagerTest, LevelSuccessRebuildsTheOrderAtTheEndOfEachPass) {
  Boot();
  std::vector<std::string> orders = OrdersAfterWins(*game, 10, 3, false, 17);
  const std::string first = R"({"levels":[0,1,2,3,4,5,6,7,8,9]})";
  const std::string loop = R"({"levels":[3,4,5,6,7,8,9]})";
  // Win 10 completes the ten levels, and the new order drops tutorials 0 to 2. That leaves seven
  // entries, so the next rebuild falls at 10 + 7 = 17.
  for (int counter = 1; counter <= 17; ++counter) {
    EXPECT_EQ(orders[counter - 1], counter < 10 ? first : loop) << counter;
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 17);
  // With shuffling, a fresh order is drawn at 10 and again at 17, and none in between.
  orders = OrdersAfterWins(*game, 10, 3, true, 17);
  for (int counter = 11; counter <= 16; ++counter) EXPECT_EQ(orders[counter - 1], orders[9]);
  Managers::Scene::LevelList shuffled;
  ASSERT_TRUE(shuffled.FromJson(orders[16]));
  std::vector<int> sorted = shuffled.levels;
  std::sort(sorted.begin(), sorted.end());
  // The shuffled order is random, so only its contents are checked: each non-tutorial level once.
  EXPECT_EQ(sorted, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(GameManagerTest, TutorialCountAtOrPastTheLevelCountKeepsTheLastLevel) {
  Boot();
  engine::Debug::SetStderr(false);
  std::vector<std::string> orders = OrdersAfterWins(*game, 3, 5, false, 3);
  engine::Debug::SetStderr(true);
  // Dropping five tutorials from three levels would leave nothing to play, so level 2 stays as the
  // loop.
  EXPECT_EQ(orders[2], R"({"levels":[2]})");
}

TEST_F(GameManagerTest, AWinCountsOnFromTheLevelPlayedWhateverWasSaved) {
  Boot();
  struct Case {
    int saved;
    int after;
  };
  // A negative counter counts as level 0, so -3 becomes 1. The top is capped at 999999999, which
  // also keeps the largest int from overflowing when one is added.
  for (const Case& c : {Case{-3, 1}, Case{std::numeric_limits<int>::max(), 999999999},
                        Case{999999998, 999999999}}) {
    engine::PlayerPrefs::SetInt("Level", c.saved);
    game->LevelSuccess(nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), c.after) << c.saved;
  }
}

}  // namespace
}  // namespace Vandrel::Testing
