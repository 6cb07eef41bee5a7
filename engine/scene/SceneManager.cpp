/*
 * Forwards static scene calls to the world that is running at the moment of the call, so no state
 * is kept here between calls. Asynchronous loads and unloads go to that world's SceneLoading
 * service, which queues them, while UnloadScene, CreateScene and the object moves act on the world
 * directly. Lookups by name or path share one search that passes over scenes already being
 * unloaded. Copies of live objects are made by the object's own world, and template instances by
 * the Prefab.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

// `what` finishes the log sentence, as in "cannot load scene X". Callers still have to test for
// nullptr, since logging is all that happens here.
World* CurrentWorld(const std::string& what) {
  World* world = World::Current();
  if (!world) Debug::Log("No world is running: cannot " + what);
  return world;
}

// Loaded or loading scenes that are not being unloaded, matched by name or by path.
Scene* FindListed(const std::string& key, bool byPath) {
  // Quiet on purpose of plain queries: with no world the result is nullptr and nothing is logged.
  World* world = World::Current();
  if (!world) return nullptr;
  // The key is turned into a path once, before the loop; a name is compared exactly as given.
  const std::string wanted = byPath ? SceneList::PathOf(key) : key;
  for (Scene* scene : world->scenes()) {
    // Skipping these lets a scene of the same name that was loaded again be found while the old
    // one is still in the list.
    if (scene->unloading()) continue;
    // With duplicates the first match in list order wins.
    if ((byPath ? scene->path() : scene->name()) == wanted) return scene;
  }
  return nullptr;
}

// The name is tried over the whole list before the path, so a scene whose name matches wins over
// another whose path does.
Scene* FindByNameOrPath(const std::string& nameOrPath) {
  Scene* scene = FindListed(nameOrPath, false);
  return scene ? scene : FindListed(nameOrPath, true);
}

}  // namespace

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath,
                                                             LoadSceneMode mode) {
  World* world = CurrentWorld("load scene " + nameOrPath);
  if (!world) return std::make_shared<SceneOperation>();
  return world->Service<SceneLoading>().Load(nameOrPath, mode);
}

// Makes the same queued request as LoadSceneAsync and looks only at whether it failed at once.
// With a world running, true means the request was accepted; the scene is not active yet when this
// returns.
bool SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
  return !LoadSceneAsync(nameOrPath, mode)->failed();
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
  World* world = CurrentWorld("unload scene " + nameOrPath);
  if (!world) return std::make_shared<SceneOperation>();
  // A failed lookup passes nullptr on together with the caller's text, which the service needs for
  // its message.
  return world->Service<SceneLoading>().Unload(FindByNameOrPath(nameOrPath), nameOrPath);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  World* world = CurrentWorld("unload a scene");
  if (!world) return std::make_shared<SceneOperation>();
  return world->Service<SceneLoading>().Unload(scene);
}

// Goes round the request queue and removes the scene during this call, so requests made earlier
// may still be waiting when it returns. An unknown scene gives false without a log line.
bool SceneManager::UnloadScene(const std::string& nameOrPath) {
  World* world = CurrentWorld("unload scene " + nameOrPath);
  Scene* scene = FindByNameOrPath(nameOrPath);
  if (!world || !scene) return false;
  world->RemoveScene(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  return FindListed(name, false);
}

Scene* SceneManager::GetSceneByPath(const std::string& path) {
  return FindListed(path, true);
}

Scene* SceneManager::GetActiveScene() {
  World* world = World::Current();
  return world ? world->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  World* world = World::Current();
  if (!world || !scene || !scene->isLoaded()) return false;
  world->SetActiveScene(scene);
  // Reads the active scene back, so the result tells whether the world really took the change.
  return world->activeScene() == scene;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  World* world = World::Current();
  // A null scene or one being unloaded makes this a silent no-op, so the object stays where it is.
  if (world && scene && !scene->unloading()) world->MoveObjectToScene(object, scene);
}

int SceneManager::sceneCount() {
  World* world = World::Current();
  return world ? static_cast<int>(world->scenes().size()) : 0;
}

// Valid indexes run from 0 to sceneCount() - 1; others give nullptr. Unlike the name and path
// lookups, this does not filter out scenes being unloaded, and an index is only good until the
// list changes.
Scene* SceneManager::GetSceneAt(int index) {
  World* world = World::Current();
  if (!world || index < 0 || index >= static_cast<int>(world->scenes().size())) return nullptr;
  return world->scenes()[index];
}

Scene* SceneManager::CreateScene(const std::string& name) {
  World* world = CurrentWorld("create scene " + name);
  return world ? world->CreateScene(name) : nullptr;
}

GameObject* SceneManager::Instantiate(const Prefab& prefab, Transform* parent) {
  return prefab.Instantiate(parent);
}

GameObject* SceneManager::Instantiate(const Prefab& prefab, const Vector3& position,
                                      const Quaternion& rotation, Transform* parent) {
  return prefab.Instantiate(position, rotation, parent);
}

GameObject* SceneManager::Instantiate(const GameObject& original, Transform* parent) {
  // Uses the original's own world instead of World::Current(), so this works without asking which
  // world is running.
  return original.world().Clone(original, parent);
}

GameObject* SceneManager::Instantiate(const GameObject& original, const Vector3& position,
                                      const Quaternion& rotation, Transform* parent) {
  GameObject* copy = original.world().Clone(original, parent);
  // Clone can give nullptr, which is handed back unchanged.
  if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

}  // namespace engine
