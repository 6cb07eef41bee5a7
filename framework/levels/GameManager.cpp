/*
 * Runs the level cycle from bus events. A success advances the saved counter and, when a pass
 * ends, rewrites the saved play order; a finish or restart loads the loader scene, from which the
 * next level is loaded. LevelLoaded then takes over the level counts, sets up the scene's
 * components and starts the level or waits for a hold. LevelSuccess relies on the counts taken
 * from the last LevelLoaded event.
 */
#include "framework/levels/GameManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/SavedKeys.h"
#include "framework/utility/ListExtension.h"

namespace Vandrel::Managers {
namespace {

using Events::EventHandler;

// Whether the play order is rebuilt at counter `level` with `count` saved entries.
bool RebuildDue(int level, int count, int total) {
  if (level == count) return true;
  if (level < 1) return false;
  // Passes after the first are counted from total. With 10 levels and 2 tutorials, the first
  // rebuild falls at 10 and leaves 8 entries; the next is due at 18, as (18 - 10) % 8 is 0. An
  // empty order avoids the modulo and is due only when level equals total.
  int remainder = count == 0 ? level - total : (level - total) % count;
  return remainder == 0;
}

}  // namespace

void GameManager::Initialize() {
  EventManager* bus = MainManager::Bus("GameManager.Initialize");
  if (!bus) return;
  bus->Register(EventTypes::LevelRestart, EventHandler::Of(this, &GameManager::LoadLevel), false);
  bus->Register(EventTypes::LevelFinish, EventHandler::Of(this, &GameManager::LoadLevel), false);
  bus->Register(EventTypes::LevelSuccess, EventHandler::Of(this, &GameManager::LevelSuccess),
                false);
  bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &GameManager::LevelLoaded), false);
  bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &GameManager::ZoomIn), false);
  bus->Register(EventTypes::ZoomOutMap, EventHandler::Of(this, &GameManager::ZoomOut), false);
  bus->Register(EventTypes::PlayerDrawing, EventHandler::Of(this, &GameManager::Drawing), false);
  bus->Register(EventTypes::DrawingStopped, EventHandler::Of(this, &GameManager::StoppedDrawing),
                false);
}

void GameManager::LevelLoaded(const engine::EventArgsPtr& args) {
  MainManager* hub = MainManager::Instance();
  // Null or other arguments fail the cast, and the counts of the previous load stay in force.
  if (auto* loaded = dynamic_cast<Events::LevelLoadedArgs*>(args.get())) {
    if (!loaded->useManagerSceneLightSettings && hub) {
      engine::World& world = gameObject()->world();
      // The lookup uses the hub's lastLoadedScene, so that must be set before LevelLoaded is
      // raised.
      if (engine::Scene* level = world.FindScene(hub->lastLoadedScene)) world.SetActiveScene(level);
    }
    tutorialLevelCount = loaded->tutorialLevelCount;
    totalLevelCount = loaded->totalLevelCount;
    shuffle = loaded->shuffle;
  }
  // Components are set up before LevelStart is raised on either path, so its listeners find them
  // ready.
  Game::KTMonoBehaviour::Initialize();
  bool startAtOnce = !hub || !hub->editorGameSettings ||
                     hub->editorGameSettings->controllerType == ControllerType::None;
  if (startAtOnce) {
    Events::EventRunner::LevelStart();
    return;
  }
  if (waitingForHold_) return;  // a reload before the first hold: one start is enough
  if (EventManager* bus = MainManager::Bus("GameManager.LevelLoaded")) {
    bus->Register(EventTypes::OnHoldStart, EventHandler::Of(this, &GameManager::StartGame), false);
    waitingForHold_ = true;
  }
}

void GameManager::StartGame(const engine::EventArgsPtr& args) {
  started = true;
  Events::EventRunner::LevelStart();
  if (EventManager* bus = MainManager::Bus("GameManager.StartGame")) {
    // Removing the handler keeps later holds in the same level from raising LevelStart again; the
    // next load registers it anew.
    bus->Unregister(EventTypes::OnHoldStart, EventHandler::Of(this, &GameManager::StartGame));
  }
  waitingForHold_ = false;
}

void GameManager::LoadLevel(const engine::EventArgsPtr& args) {
  engine::SceneManager::LoadScene("LevelLoaderScene", engine::LoadSceneMode::Additive);
}

Scene::LevelList GameManager::CreateLevelList() const {
  Scene::LevelList list;
  for (int i = 0; i < totalLevelCount; ++i) list.levels.push_back(i);
  return list;
}

void GameManager::LevelSuccess(const engine::EventArgsPtr& args) {
  // The counter is saved first because the rebuild test below works on the advanced value.
  engine::PlayerPrefs::SetInt(
      SavedKeys::Level, std::min(LevelManager::SavedLevel() + 1, LevelManager::kMaxSavedLevel));
  int level = LevelManager::SavedLevel();
  Scene::LevelList saved;
  // An unreadable order is treated as empty, so it does not stop the counter from advancing.
  if (!saved.FromJson(engine::PlayerPrefs::GetString(SavedKeys::LevelList))) saved.levels.clear();
  if (!RebuildDue(level, static_cast<int>(saved.levels.size()), totalLevelCount)) return;
  Scene::LevelList rebuilt = CreateLevelList();
  int dropped = tutorialLevelCount;
  if (dropped >= totalLevelCount && totalLevelCount > 0) {
    engine::Debug::Log("GameManager.LevelSuccess: " + std::to_string(tutorialLevelCount) +
                       " tutorial levels of " + std::to_string(totalLevelCount) +
                       "; the loop keeps the last level");
    // With 5 tutorials among 5 levels, 4 are dropped and the loop is [4]; dropping all 5 would
    // leave nothing to play.
    dropped = totalLevelCount - 1;
  }
  // A negative tutorial count or an empty list ends up as 0 here, which keeps the erase range
  // valid.
  dropped = std::clamp(dropped, 0, static_cast<int>(rebuilt.levels.size()));
  rebuilt.levels.erase(rebuilt.levels.begin(), rebuilt.levels.begin() + dropped);
  if (shuffle) Extensions::ListExtension::Shuffle(rebuilt.levels);
  engine::PlayerPrefs::SetString(SavedKeys::LevelList, rebuilt.ToJson());
}

}  // namespace Vandrel::Managers
