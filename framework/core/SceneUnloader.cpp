#include "framework/core/SceneUnloader.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MainManager.h"

namespace Vandrel::Managers::Scene {

void SceneUnloader::Start() {
  StartRoutine(UnloadScenes());
}

engine::Routine SceneUnloader::UnloadScenes() {
  using engine::SceneManager;
  bool managerSceneLoaded = false;
  // Every loaded scene is looked at once; an unloaded one leaves the list, so the next
  // scene moves up into the same place. When the hub has already started (its SDK was ready
  // first), the loader scene it asked for is the level on its way in and stays too.
  for (int index = 0; index < SceneManager::sceneCount();) {
    engine::Scene* scene = SceneManager::GetSceneAt(index);
    // A search, not Instance: asking the singleton would make an empty hub.
    MainManager* started = gameObject()->world().FindObjectOfType<MainManager>();
    bool levelOnItsWay = scene->name() == "LevelLoaderScene" && started && started->initialized();
    if (scene->name() == "EmptyScene" || scene->name() == "ManagerScene" || levelOnItsWay) {
      managerSceneLoaded = managerSceneLoaded || scene->name() == "ManagerScene";
      ++index;
      continue;
    }
    auto unload = SceneManager::UnloadSceneAsync(scene);
    while (!unload->isDone()) co_await engine::NextFrame{};
    if (unload->failed()) ++index;
  }
  if (!managerSceneLoaded) {
    auto load = SceneManager::LoadSceneAsync("ManagerScene");
    while (!load->isDone()) co_await engine::NextFrame{};
  }
  if (MainManager* hub = MainManager::Instance()) hub->Initialize();
  SceneManager::UnloadSceneAsync("EmptyScene");
}

}  // namespace Vandrel::Managers::Scene
