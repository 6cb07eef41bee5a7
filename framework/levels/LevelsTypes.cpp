/*
 * Describes the level types to the engine's type registry by pairing each content name with a C++
 * member or enum value. RegisterLevelsTypes runs two helpers in turn: the first covers the level
 * data, the second the component types. The content names are plain strings, so renaming a C++
 * member does not rename its field in content.
 */
#include "framework/levels/LevelsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/levels/GameManager.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelPrefab.h"
#include "framework/levels/SceneLoader.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

void RegisterLevelList() {
  // Each name is tied to its enumerator by hand, so a new enumerator needs its own Value entry
  // here.
  RegisterEnum<LevelTypes>("LevelTypes", "Vandrel.Managers.LevelTypes")
      .Value("None", LevelTypes::None)
      .Value("Scene", LevelTypes::Scene)
      .Value("Prefab", LevelTypes::Prefab);
  RegisterType<Utility::SceneReference>("SceneReference", "Vandrel.Utility.SceneReference")
      .Field("scenePath", &Utility::SceneReference::scenePath);
  // Only authored settings are listed; levelId, levelList and levelLoader are run-time state and
  // get no field. The check passes the whole asset to CheckLevelTemplates, whose non-empty result
  // is the problem text.
  RegisterType<LevelManager, engine::Asset>("LevelManager", "Vandrel.Managers.LevelManager")
      .Field("levelType", &LevelManager::levelType)
      .Field("levelPrefabs", &LevelManager::levelPrefabs)
      .Field("prefabLevelScene", &LevelManager::prefabLevelScene)
      .Field("managerScene", &LevelManager::managerScene)
      .Field("scenes", &LevelManager::scenes)
      .Field("useManagerSceneLightingSettings", &LevelManager::useManagerSceneLightingSettings)
      .Field("isRandomAfterFinish", &LevelManager::isRandomAfterFinish)
      .Field("loopStartIndex", &LevelManager::loopStartIndex)
      .Check([](const LevelManager& levels) { return levels.CheckLevelTemplates(); });
}

void RegisterLevelComponents() {
  RegisterType<Game::KTMonoBehaviour, engine::Component>("KTMonoBehaviour",
                                                         "Vandrel.Managers.Game.KTMonoBehaviour")
      .Field("priorityLevel", &Game::KTMonoBehaviour::priorityLevel);
  RegisterType<Scene::LevelLoader, engine::Component>("LevelLoader",
                                                      "Vandrel.Managers.Scene.LevelLoader")
      .Field("levelManager", &Scene::LevelLoader::levelManager);
  // LevelPrefab adds no field of its own; priorityLevel is described on its base above.
  RegisterType<Scene::LevelPrefab, Game::KTMonoBehaviour>("LevelPrefab",
                                                          "Vandrel.Managers.Scene.LevelPrefab");
  RegisterType<Utility::SceneLoader, engine::Component>("SceneLoader",
                                                        "Vandrel.Utility.SceneLoader")
      .Field("sceneNames", &Utility::SceneLoader::sceneNames);
  RegisterType<GameManager, engine::Component>("GameManager", "Vandrel.Managers.GameManager")
      .Field("ZoomInState", &GameManager::ZoomInState)
      .Field("started", &GameManager::started)
      .Field("skipzoom", &GameManager::skipzoom);
}

}  // namespace

void RegisterLevelsTypes() {
  RegisterLevelList();
  RegisterLevelComponents();
}

}  // namespace Vandrel
