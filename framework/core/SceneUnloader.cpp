#include "framework/core/SceneUnloader.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/MainManager.h"

namespace Vandrel::Managers::Scene {
namespace {

// The loaded scene with this handle, or nullptr once it is gone or on its way out.
engine::Scene* LoadedScene(int handle) {
  using engine::SceneManager;
  for (int index = 0; index < SceneManager::sceneCount(); ++index) {
    engine::Scene* scene = SceneManager::GetSceneAt(index);
    if (scene->handle() == handle && !scene->unloading()) return scene;
  }
  return nullptr;
}

}  // namespace

void SceneUnloader::Start() {
  StartRoutine(UnloadScenes());
}

engine::Routine SceneUnloader::UnloadScenes() {
  using engine::SceneManager;
  // Only the scenes loaded now are looked at, one after another: a scene that arrives while
  // they are unloaded (the level a started hub's loader brings in) is not the routine's.
  std::vector<int> found;
  for (int index = 0; index < SceneManager::sceneCount(); ++index) {
    found.push_back(SceneManager::GetSceneAt(index)->handle());
  }
  bool managerSceneLoaded = false;
  for (int handle : found) {
    engine::Scene* scene = LoadedScene(handle);
    if (!scene) continue;
    // A search, not Instance: asking the singleton would make an empty hub. When the hub
    // has already started (its SDK was ready first), the loader scene it asked for stays.
    MainManager* started = gameObject()->world().FindObjectOfType<MainManager>();
    bool levelOnItsWay = scene->name() == "LevelLoaderScene" && started && started->initialized();
    if (scene->name() == "EmptyScene" || scene->name() == "ManagerScene" || levelOnItsWay) {
      managerSceneLoaded = managerSceneLoaded || scene->name() == "ManagerScene";
      continue;
    }
    auto unload = SceneManager::UnloadSceneAsync(scene);
    while (!unload->isDone()) co_await engine::NextFrame{};
  }
  if (!managerSceneLoaded) {
    auto load = SceneManager::LoadSceneAsync("ManagerScene");
    while (!load->isDone()) co_await engine::NextFrame{};
  }
  if (MainManager* hub = MainManager::Instance()) hub->Initialize();
  SceneManager::UnloadSceneAsync("EmptyScene");
}

}  // namespace Vandrel::Managers::Scene
