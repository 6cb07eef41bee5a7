#include "framework/core/SceneUnloader.h"

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MainManager.h"

namespace Vandrel::Managers::Scene {

void SceneUnloader::Start() { StartRoutine(UnloadScenes()); }

engine::Routine SceneUnloader::UnloadScenes() {
  using engine::SceneManager;
  bool managerSceneLoaded = false;
  // Every loaded scene is looked at once; an unloaded one leaves the list, so the next
  // scene moves up into the same place.
  for (int index = 0; index < SceneManager::sceneCount();) {
    engine::Scene* scene = SceneManager::GetSceneAt(index);
    if (scene->name() == "EmptyScene" || scene->name() == "ManagerScene") {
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
