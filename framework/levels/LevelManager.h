#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/scene/Prefab.h"
#include "framework/levels/LevelList.h"
#include "framework/levels/LevelTypes.h"
#include "framework/levels/SceneReference.h"

namespace Vandrel::Managers {

namespace Scene {
class LevelLoader;
}

// Chooses the level to play from the saved counter "Level" and play order "LevelList",
// and loads it beside the manager scene: a level scene of its own, or a level template
// placed into a container scene. Announces it with LevelLoaded and, one second of game time
// after the load began, unloads "LevelLoaderScene" and raises LoadSceneFinish.
class LevelManager : public engine::Asset {
 public:
  LevelManager() = default;

  // Reads the saved state, repairs the play order when it must, then loads the level.
  // `loader` is the loader that asked (the one in the loader scene just loaded).
  void Initialize(Scene::LevelLoader* loader = nullptr);
  // Fills the play order with every level in order and saves it.
  void CreateLevelList();
  // Unloads the previous level and starts loading the chosen one.
  void LoadLevel();
  // A scene's name from its path: the file name without folders and extension.
  static std::string NameFromPath(const std::string& buildPath);
  // The most levels the saved counter counts; a larger saved value reads as this, so the
  // numbers shown and computed from it never overflow.
  static constexpr int kMaxSavedLevel = 999999999;
  // The saved counter "Level" as played: 0 when absent or negative (level 0 is what is
  // played then), at most kMaxSavedLevel.
  static int SavedLevel();

  int LevelId() const { return levelId; }
  LevelTypes LevelType() const { return levelType; }
  // How many levels the mode in use has.
  int LevelCount() const;
  // The index of the level the counter picks (-1 when there is nothing to choose).
  int ChosenIndex() const;
  // Refuses, as a content error, a level template that holds a LevelLoader (its level would
  // load itself again every frame): the problem, or "" when every level is fine.
  std::string CheckLevelTemplates() const;

  LevelTypes levelType = LevelTypes::None;
  std::vector<engine::Handle<engine::Prefab>> levelPrefabs;
  Utility::SceneReference prefabLevelScene;
  Utility::SceneReference managerScene;
  std::vector<Utility::SceneReference> scenes;
  bool useManagerSceneLightingSettings = false;
  bool isRandomAfterFinish = false;
  int loopStartIndex = 0;
  int levelId = 0;
  Scene::LevelList levelList;
  engine::Handle<Scene::LevelLoader> levelLoader;

 private:
  void ReadSavedOrder();
  bool SavedOrderFits() const;
  void LoadLevelScene();
  void LoadLevelTemplate();
  void SceneCompletion();
  void TemplateCompletion();
  void RaiseLevelLoaded(int total, bool sceneMode);
  static engine::Routine LoadLevelRoutine(engine::Handle<LevelManager> manager,
                                          std::string scenePath, bool sceneMode);
  static engine::Routine UnloadLevelRoutine();
};

}  // namespace Vandrel::Managers
