#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeList.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineList.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldClocks.h"
#include "engine/core/WorldService.h"

namespace engine {

// The running game: every scene and object, the clocks and the frame loop. One world is
// current at a time (the last one made); Time and GameObject::Create use it.
//
// One frame (Step), in this order:
//   1. clocks advance: the unscaled delta, then game time by it times the time scale;
//   2. Input hooks;
//   3. fixed steps of 0.02 s of game time until fixed time catches up with game time:
//      FixedUpdate, then FixedStep hooks (physics, trigger enter and exit);
//   4. SceneActivation hooks: finished scene loads make their objects live
//      (creation and enable calls);
//   5. first-frame calls (Start) of components enabled before this point that have not
//      had one; components enabled later in the frame get theirs next frame;
//   6. Update;
//   7. routines that are due, then delayed calls by name that are due;
//   8. Timers hooks; 9. Tweens hooks;
//   10. LateUpdate;
//   11. CameraBrain hooks; 12. Render hooks;
//   13. deferred destroys, then memory of destroyed objects is freed.
// Inside a phase, the engine modules' hooks run in their HookOrder (engine/core/FramePhase.h).
// A throwing callback is logged and the frame goes on.
class World {
 public:
  explicit World(std::unique_ptr<FrameClock> clock = std::make_unique<FixedClock>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game is running in, or nullptr.
  static World* Current();

  // Runs one frame with the clock's delta, or with the given unscaled delta.
  void Step();
  void Step(double unscaledDelta);
  // Runs frames with the clock until that many have run or that much unscaled time passed.
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  // Tells every component the program is quitting (OnApplicationQuit).
  void Quit();
  bool quitting() const { return quitting_; }

  WorldClocks& clocks() { return clocks_; }
  const WorldClocks& clocks() const { return clocks_; }
  // The wanted frame rate (the window loop honours it; 60 unless set).
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Replaces the frame clock (the program picks a fixed or a real one).
  void SetClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }

  // Scenes, in load order. The active scene receives objects made without a scene.
  Scene* CreateScene(const std::string& name, const std::string& path = "");
  const std::vector<Scene*>& scenes() const { return sceneList_; }
  Scene* activeScene();
  void SetActiveScene(Scene* scene);
  // The first loaded scene (not being unloaded) with this name or content path.
  Scene* FindScene(const std::string& nameOrPath) const;
  // Moves a root object (with its subtree) into another scene.
  void MoveObjectToScene(GameObject* object, Scene* scene);
  // Destroys every object of the scene at once (disable and destroy calls run) and
  // removes it from the list; objects moved elsewhere before survive.
  void RemoveScene(Scene* scene);
  // A scene outside the list for objects that must never go live (templates read without
  // being placed): no search, load or unload sees it, and its objects last as long as the
  // world unless destroyed.
  Scene* shelf();

  // Makes an object in a scene (the active one by default). A `live` object is part of
  // the game at once; one made for the content loader stays silent until Awaken.
  GameObject* CreateObject(std::string name, Scene* scene = nullptr, bool live = true);
  // Makes a not-yet-live subtree live: creation and enable calls, parents first.
  void Awaken(GameObject* root);
  // Copies a live object with its subtree (name + "(Clone)"); under `parent` if given.
  GameObject* Clone(const GameObject& original, Transform* parent = nullptr);
  // Destroys an object or component at the end of the frame (after `delay` seconds of
  // game time if given).
  void Destroy(Object* object, float delay = 0);
  // Destroys at once: gone from its scene and every search now; freed at the frame's end.
  void DestroyImmediate(Object* object);

  // Components of type T in every loaded scene, in scene and hierarchy order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Visits every object of every loaded scene, depth first.
  void ForEachObject(const std::function<void(GameObject&)>& visit,
                     bool includeInactive = true) const;
  // Visits objects in the same order until `visit` returns true; returns whether one did.
  bool FindObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = true) const;

  // Adds work at a frame phase; returns an id for RemoveHook. Within a phase, hooks run by
  // ascending `order`, then in the order they were added; a hook added while its phase is
  // running runs in the same pass when it sorts after the running one. Engine modules hold
  // a FrameHook at their HookOrder instead, which removes itself.
  int AddHook(FramePhase phase, std::function<void()> work, int order = 0);
  void RemoveHook(int id);
  // The module state of type T for this world, made on first use.
  template <class T>
  T& Service();

  // A routine owned by the world itself: it survives every object and scene.
  RoutineHandle StartPersistentRoutine(Routine routine);
  // Stops any routine by handle; harmless for finished or stale handles.
  void StopRoutine(RoutineHandle handle);
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Calls `work` and logs instead of letting an exception escape; `what` names the call.
  static void SafeCall(const char* what, const Component* component,
                       const std::function<void()>& work);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct Hook;
  struct DelayedDestroy;
  class DispatchList;

  // activation
  void SetObjectActive(GameObject* object, bool active);
  void PropagateActive(GameObject* object, bool active);
  void ActivateComponent(Component* component);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  void SetComponentEnabled(Component* component, bool enabled);
  void AddToDispatch(Component* component);
  void RemoveFromDispatch(Component* component);
  // destruction
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void KillSubtree(GameObject* object);
  void ForgetComponent(Component* component);
  void FlushDestroys();
  // hierarchy
  void AttachToScene(GameObject* object, Scene* scene, int index = -1);
  void DetachFromScene(GameObject* object);
  void SetSceneOfSubtree(GameObject* object, Scene* scene);
  // frame phases
  void RunHooks(FramePhase phase);
  void RunFixedSteps();
  void RunStarts();
  void RunDelayedDestroys();
  // routines and delayed calls by name of components
  RoutineHandle AddRoutine(Component* owner, Routine routine);
  void StopRoutinesOf(Component* component);
  void AddInvoke(Component* owner, const std::string& method, float seconds, float repeat);
  void CancelInvokes(Component* owner, const std::string* method);
  bool HasInvoke(const Component* owner, const std::string* method) const;
  WorldService* FindServiceSlot(std::type_index type) const;
  void AddServiceSlot(std::type_index type, std::unique_ptr<WorldService> service);

  std::unique_ptr<FrameClock> clock_;
  WorldClocks clocks_;
  int targetFrameRate_ = 60;
  bool quitting_ = false;
  bool tearingDown_ = false;

  std::vector<std::unique_ptr<Scene>> sceneStore_;
  std::vector<Scene*> sceneList_;
  Scene* activeScene_ = nullptr;
  Scene* shelf_ = nullptr;
  int nextSceneHandle_ = 1;

  std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<Scene>> deadScenes_;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<Component*> startQueue_;
  std::vector<Component*> starting_;
  std::unique_ptr<DispatchList> dispatch_[3];

  RoutineList routines_;
  InvokeList invokes_;

  std::list<Hook> hooks_[static_cast<int>(FramePhase::Count)];
  int nextHookId_ = 1;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> services_;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  ForEachObject(
      [&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (const auto& component : object.components()) {
          if (!component->alive()) continue;
          if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
      },
      includeInactive);
  return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  FindObject(
      [&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return false;
        for (const auto& component : object.components()) {
          if (!component->alive()) continue;
          found = dynamic_cast<T*>(component.get());
          if (found) return true;
        }
        return false;
      },
      includeInactive);
  return found;
}

template <class T>
T& World::Service() {
  if (WorldService* existing = FindServiceSlot(std::type_index(typeid(T)))) {
    return static_cast<T&>(*existing);
  }
  auto made = std::make_unique<T>(*this);
  T& service = *made;
  AddServiceSlot(std::type_index(typeid(T)), std::move(made));
  return service;
}

}  // namespace engine
