#pragma once

#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneOperation.h"

namespace engine {

class GameObject;
class Prefab;
class Scene;
class Transform;

// Scene management of the current world: the loaded-scene list, the active scene, loads and
// unloads, moving objects between scenes and placing template instances. Scenes are content
// files found by name ("ManagerScene") or path ("scenes/ManagerScene.scene", see SceneList).
//
// Timing (World.h gives the whole frame): a load request builds the scene at once but
// silently; it activates in the SceneActivation phase of the next frame, where its objects
// get their creation and enable calls, and their first-frame calls follow in that frame.
// Unloads take effect in the same phase; unloading disables and destroys the scene's objects
// (their destroy callbacks run), and objects moved to another scene before survive. Requests
// complete in the order they were made. A content error is logged as one line naming the
// file and the JSON path, and nothing of the scene stays.
class SceneManager {
 public:
  // Loads a scene; its operation is done in the frame the scene activates (additive unless
  // told otherwise: every load of this game is).
  static std::shared_ptr<SceneOperation> LoadSceneAsync(
      const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Additive);
  // Loads a scene that takes effect in the next frame; false (logged) when it cannot load.
  static bool LoadScene(const std::string& nameOrPath,
                        LoadSceneMode mode = LoadSceneMode::Additive);
  // Unloads a scene by name, path or pointer; the scene is not found by name from now on
  // and its operation is done in the frame its objects are destroyed.
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& nameOrPath);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
  // Unloads a scene by name or path at once; false when no such scene is loaded.
  static bool UnloadScene(const std::string& nameOrPath);

  // The scene with this name or path (not one being unloaded), or nullptr. Scenes still
  // loading are found, with isLoaded() false.
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneByPath(const std::string& path);
  // The scene that receives new objects; SetActiveScene refuses a scene not loaded.
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  // Moves a root object (with its subtree) into another loaded scene.
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);
  // The scenes in the list (loading ones included), in load order.
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // Makes an empty, loaded scene at run time.
  static Scene* CreateScene(const std::string& name);

  // Places an instance of a template (see Prefab::Instantiate) or a copy of a live object
  // (World::Clone): under `parent` keeping the local placement, or at a world position and
  // rotation. nullptr (logged) on failure. A template instance is placed before its creation
  // calls; a copy of a live object is moved right after its own.
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  static GameObject* Instantiate(const Prefab& prefab, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
};

}  // namespace engine
