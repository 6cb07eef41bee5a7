/*
 * Picks the level for the saved counter and loads it as a scene of its own or as a template placed
 * in a container scene. Initialize settles levelId, then the play order, then starts the load,
 * because the choice depends on both. A routine waits for the scene and calls the matching
 * completion, which raises LevelLoaded. The hub remembers what was loaded, so the next load can
 * remove it. A second routine unloads the loader scene.
 */
#include "framework/levels/LevelManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelPrefab.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Managers {

int LevelManager::LevelCount() const {
  if (levelType == LevelTypes::Scene) return static_cast<int>(scenes.size());
  return static_cast<int>(levelPrefabs.size());
}

// The counter wraps round the order: level 7 with order [2, 0, 1] takes slot 7 % 3 = 1, which is
// index 0. The second modulo keeps an old order usable after levels were removed: entry 6 with 4
// levels gives 2. Returns -1 when there is nothing to choose from.
int LevelManager::ChosenIndex() const {
  int count = static_cast<int>(levelList.levels.size());
  int levels = LevelCount();
  if (count == 0 || levels == 0) return -1;
  int slot = levelList.levels[levelId % count];
  return slot % levels;
}

// Empty entries are skipped, and the first offending template ends the search; an empty string
// means none was found.
std::string LevelManager::CheckLevelTemplates() const {
  const engine::TypeInfo& loader = engine::TypeOf<Scene::LevelLoader>();
  for (size_t i = 0; i < levelPrefabs.size(); ++i) {
    const engine::Prefab* level = levelPrefabs[i].get();
    if (!level || !level->Holds(loader)) continue;
    return "levelPrefabs/" + std::to_string(i) + ": the level template " +
           engine::Content::DisplayName(level->path()) +
           " holds a LevelLoader, which would load the level again every frame";
  }
  return "";
}

// Cuts the folders before looking for the dot, so a dot in a folder name does no harm:
// "Maps/v1.2/Arena.scene" gives "Arena".
std::string LevelManager::NameFromPath(const std::string& buildPath) {
  size_t slash = buildPath.rfind('/');
  std::string file = slash == std::string::npos ? buildPath : buildPath.substr(slash + 1);
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

int LevelManager::SavedLevel() {
  // The lower bound also keeps levelId from being negative, which the modulo in ChosenIndex
  // depends on.
  return std::clamp(engine::PlayerPrefs::GetInt("Level", 0), 0, kMaxSavedLevel);
}

void LevelManager::Initialize(Scene::LevelLoader* loader) {
  levelLoader = loader;
  // The unclamped value is read only to report the difference; the saved counter is not rewritten
  // here.
  const int saved = engine::PlayerPrefs::GetInt(SavedKeys::Level, 0);
  levelId = SavedLevel();
  if (saved != levelId) {
    engine::Debug::Log("LevelManager: the saved Level " + std::to_string(saved) +
                       " is out of bounds; level " + std::to_string(levelId) + " is played");
  }
  ReadSavedOrder();
  LoadLevel();
}

void LevelManager::ReadSavedOrder() {
  if (!engine::PlayerPrefs::HasKey(SavedKeys::LevelList)) {
    engine::Debug::Log("Create level List");
    CreateLevelList();
    return;
  }
  Scene::LevelList saved;
  if (!saved.FromJson(engine::PlayerPrefs::GetString(SavedKeys::LevelList)) ||
      saved.levels.empty()) {
    engine::Debug::Log("LevelManager: the saved LevelList is unreadable or empty; rebuilt");
    CreateLevelList();
    return;
  }
  levelList = saved;
  if (!SavedOrderFits()) CreateLevelList();
}

// A change in the number of levels rebuilds the order during the first pass only.
bool LevelManager::SavedOrderFits() const {
  if (levelType != LevelTypes::Scene && levelType != LevelTypes::Prefab) return true;
  int levels = LevelCount();
  // After the first pass the order may rightly be shorter, since GameManager drops the tutorial
  // levels. With 12 levels and 10 entries, level 4 causes a rebuild while level 12 keeps the
  // order.
  return static_cast<int>(levelList.levels.size()) == levels || levelId >= levels;
}

void LevelManager::CreateLevelList() {
  levelList.levels.clear();
  // For other level types the order is saved empty, ChosenIndex gives -1 and no level is loaded.
  if (levelType == LevelTypes::Scene || levelType == LevelTypes::Prefab) {
    for (int i = 0; i < LevelCount(); ++i) levelList.levels.push_back(i);
  }
  engine::PlayerPrefs::SetString(SavedKeys::LevelList, levelList.ToJson());
}

void LevelManager::LoadLevel() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  if (!levelLoader) levelLoader = world->FindObjectOfType<Scene::LevelLoader>();
  if (ChosenIndex() < 0) {
    engine::Debug::Log("LevelManager: there is no level to load (no levels or an empty order)");
  } else if (levelType == LevelTypes::Scene) {
    LoadLevelScene();
  } else {
    LoadLevelTemplate();
  }
  // Runs even when no level could be chosen, so the loader scene is removed in that case too.
  world->StartPersistentRoutine(UnloadLevelRoutine());
}

void LevelManager::LoadLevelScene() {
  MainManager* hub = MainManager::Instance();
  // The old scene's unload has to be requested before its path is overwritten below.
  if (!hub->lastLoadedScene.empty()) engine::SceneManager::UnloadSceneAsync(hub->lastLoadedScene);
  const std::string& path = scenes[ChosenIndex()].scenePath;
  hub->lastLoadedScene = path;
  engine::World::Current()->StartPersistentRoutine(LoadLevelRoutine(this, path, true));
}

void LevelManager::LoadLevelTemplate() {
  MainManager* hub = MainManager::Instance();
  // A live instance is the sign that a template level is loaded and its container scene has to go
  // before being loaded afresh.
  if (hub->lastLoadedScenePrefab) {
    engine::SceneManager::UnloadScene(NameFromPath(prefabLevelScene.scenePath));
    // The instance usually went with its scene; one moved elsewhere is destroyed here.
    if (engine::GameObject* instance = hub->lastLoadedScenePrefab.get()) {
      engine::World::Current()->DestroyImmediate(instance);
    }
  }
  engine::World::Current()->StartPersistentRoutine(
      LoadLevelRoutine(this, prefabLevelScene.scenePath, false));
}

// The routine outlives the call that starts it, so it takes the path by value and a handle that
// shows whether the manager still exists.
engine::Routine LevelManager::LoadLevelRoutine(engine::Handle<LevelManager> manager,
                                               std::string scenePath, bool sceneMode) {
  auto load = engine::SceneManager::LoadSceneAsync(scenePath);
  while (!load->isDone()) co_await engine::NextFrame{};
  // A failed load or a destroyed manager ends the routine without raising LevelLoaded.
  if (load->failed() || !manager) co_return;
  if (sceneMode) {
    manager->SceneCompletion();
  } else {
    manager->TemplateCompletion();
  }
}

engine::Routine LevelManager::UnloadLevelRoutine() {
  // The second is counted from the start of this routine, not from the end of the level's load, so
  // LoadSceneFinish does not tell listeners that the level is there; LevelLoaded does.
  co_await engine::WaitSeconds{1.0f};
  engine::SceneManager::UnloadSceneAsync("LevelLoaderScene");
  Events::EventRunner::LoadSceneFinish();
}

void LevelManager::SceneCompletion() {
  RaiseLevelLoaded(static_cast<int>(scenes.size()), true);
}

void LevelManager::TemplateCompletion() {
  engine::World* world = engine::World::Current();
  // Leftover levels are cleared before the new one is made, otherwise this search would find and
  // destroy it as well.
  for (Scene::LevelPrefab* leftover : world->FindObjectsOfType<Scene::LevelPrefab>()) {
    leftover->Dispose();
    world->DestroyImmediate(leftover->gameObject());
  }
  MainManager* hub = MainManager::Instance();
  engine::Prefab* level = levelPrefabs[ChosenIndex()].get();
  engine::GameObject* instance = level ? engine::SceneManager::Instantiate(*level) : nullptr;
  hub->lastLoadedScenePrefab = instance;
  // Both hub fields are set before LevelLoaded is raised, because GameManager looks up the scene
  // to activate by this path.
  hub->lastLoadedScene = prefabLevelScene.scenePath;
  engine::Scene* container =
      engine::SceneManager::GetSceneByName(NameFromPath(prefabLevelScene.scenePath));
  // The new instance is moved into the container scene, so unloading that scene later normally
  // takes the level with it.
  if (instance && container) engine::SceneManager::MoveGameObjectToScene(instance, container);
  RaiseLevelLoaded(static_cast<int>(levelPrefabs.size()), false);
}

void LevelManager::RaiseLevelLoaded(int total, bool sceneMode) {
  EventManager* bus = MainManager::Bus("LevelManager");
  // Without a bus the level stays loaded, but its components are not set up and it does not start,
  // as GameManager does both on this event.
  if (!bus) return;
  bus->InvokeEvent(EventTypes::LevelLoaded, std::make_shared<Events::LevelLoadedArgs>(
                                                loopStartIndex, total, isRandomAfterFinish,
                                                sceneMode, useManagerSceneLightingSettings));
}

}  // namespace Vandrel::Managers
