/*
 * Runs a world of scenes, objects and components frame by frame: Step advances the clocks, runs
 * each phase in order and finally frees what was destroyed. A component goes from
 * ActivateComponent through EnableComponent to the start queue, and joins the dispatch lists only
 * once its Start has run. Destruction has two stages: things are marked dead and moved to the dead
 * lists at once, but their memory lasts until FlushDestroys, so pointers held by running loops
 * stay valid. Callbacks can change the world under a loop, so state is rechecked after them.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

World* g_current = nullptr;

// These values index both dispatch_ and a component's slots_, and RemoveFromDispatch loops over
// them as 0 to 2.
enum DispatchSlot { kUpdateSlot = 0, kLateSlot = 1, kFixedSlot = 2 };

}  // namespace

// A list of components receiving one per-frame call, in the order they were enabled.
// Removal leaves a hole so a dispatch in progress is never disturbed; holes are closed
// after the dispatch.
class World::DispatchList {
 public:
  explicit DispatchList(int slot) : slot_(slot) {}

  // Stores the position so Remove needs no search. The caller must first check that the slot is
  // negative, as AddToDispatch does, or the earlier position would be lost.
  void Add(Component* component) {
    component->slots_[slot_] = static_cast<int>(items_.size());
    items_.push_back(component);
  }

  void Remove(Component* component) {
    int index = component->slots_[slot_];
    if (index < 0) return;
    items_[index] = nullptr;
    component->slots_[slot_] = -1;
    holes_ = true;
  }

  template <class F>
  void Dispatch(F&& call) {
    // The count is taken once, so components added by a callback wait for the next dispatch.
    // Access is by index because an addition may reallocate the vector; a component removed before
    // its turn reads as null.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
      if (Component* component = items_[i]) call(component);
    }
    Compact();
  }

 private:
  void Compact() {
    if (!holes_) return;
    size_t kept = 0;
    // Survivors move down in order and get new slots: [A, null, C] becomes [A, C] and C's slot
    // goes from 2 to 1. With a stale slot, a later Remove would clear the wrong entry.
    for (Component* component : items_) {
      if (!component) continue;
      component->slots_[slot_] = static_cast<int>(kept);
      items_[kept++] = component;
    }
    items_.resize(kept);
    holes_ = false;
  }

  int slot_;
  bool holes_ = false;
  std::vector<Component*> items_;
};

// A removed hook stays listed until RunHooks has finished walking its phase, so a hook can remove
// itself or another.
struct World::Hook {
  int id;
  int order;
  std::function<void()> work;
  bool removed = false;
};

// due is in game time, so a timeScale of 0 also holds the countdown.
struct World::DelayedDestroy {
  Handle<Object> target;
  double due;
};

World::World(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {
  dispatch_[kUpdateSlot] = std::make_unique<DispatchList>(kUpdateSlot);
  dispatch_[kLateSlot] = std::make_unique<DispatchList>(kLateSlot);
  dispatch_[kFixedSlot] = std::make_unique<DispatchList>(kFixedSlot);
  g_current = this;
}

// Scenes go first, while routines and services still exist for the OnDestroy callbacks. The shelf
// needs its own loop because it is not in sceneList_. Services go last, newest first.
World::~World() {
  tearingDown_ = true;
  while (!sceneList_.empty()) RemoveScene(sceneList_.back());
  if (shelf_) {
    while (!shelf_->roots_.empty()) DestroyObjectNow(shelf_->roots_.back());
  }
  FlushDestroys();
  routines_.Clear();
  while (!services_.empty()) services_.pop_back();
  if (g_current == this) g_current = nullptr;
}

World* World::Current() {
  return g_current;
}

// ---------------------------------------------------------------- the frame

void World::Step() {
  Step(clock_ ? clock_->NextDelta() : 1.0 / 60.0);
}

void World::Step(double unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  clocks_.frameCount++;
  clocks_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  clocks_.unscaledTime += unscaledDelta;
  // The cap applies before the scale: a delta of 0.5 with a maximum of 0.1 and a scale of 2 adds
  // 0.2. The unscaled clocks above take the full delta.
  double gameDelta = std::min<double>(unscaledDelta, clocks_.maximumDeltaTime) * clocks_.timeScale;
  clocks_.deltaTime = static_cast<float>(gameDelta);
  clocks_.time += gameDelta;

  RunHooks(FramePhase::Input);
  RunFixedSteps();
  RunHooks(FramePhase::SceneActivation);
  // Starts precede updates, so a component queued by this point can get both in the same frame.
  RunStarts();
  dispatch_[kUpdateSlot]->Dispatch(
      [](Component* c) { GuardCall("Update", c, [c] { c->Update(); }); });
  routines_.Run(clocks_);
  invokes_.Run(clocks_.time);
  RunHooks(FramePhase::Timers);
  RunHooks(FramePhase::Tweens);
  dispatch_[kLateSlot]->Dispatch(
      [](Component* c) { GuardCall("LateUpdate", c, [c] { c->LateUpdate(); }); });
  RunHooks(FramePhase::CameraBrain);
  RunHooks(FramePhase::Render);
  // Comes last, so an object passed to Destroy during the frame still exists for the Render hooks.
  FlushDestroys();
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::StepSeconds(double seconds) {
  // Counts unscaled time, so timeScale does not change how many frames run. The tolerance keeps a
  // sum rounded to just under the end from costing an extra frame.
  double end = clocks_.unscaledTime + seconds - Time::kDueTolerance;
  while (clocks_.unscaledTime < end) Step();
}

void World::RunFixedSteps() {
  const double step = clocks_.fixedDeltaTime;
  // With a zero or negative step the loop below would never end.
  if (step <= 0) return;
  clocks_.inFixedStep = true;
  // A frame may hold several fixed steps or none. With a step of 0.02, fixedTime 0 and time 0.05,
  // it runs twice and stops at 0.04; the remaining 0.01 counts towards a later frame.
  while (clocks_.fixedTime + step <= clocks_.time + Time::kDueTolerance) {
    clocks_.fixedTime += step;
    dispatch_[kFixedSlot]->Dispatch(
        [](Component* c) { GuardCall("FixedUpdate", c, [c] { c->FixedUpdate(); }); });
    RunHooks(FramePhase::FixedStep);
  }
  clocks_.inFixedStep = false;
}

void World::RunStarts() {
  // The swap empties the queue, so a component enabled by a Start call waits for the next frame
  // instead of growing the list being walked.
  starting_.swap(startQueue_);
  for (Component* component : starting_) {
    // Cleared even when Start is skipped, so a component switched off before its turn can be
    // queued again later.
    component->startQueued_ = false;
    if (!component->alive() || component->started_ || !component->live_) continue;
    component->started_ = true;
    GuardCall("Start", component, [component] { component->Start(); });
    // Start may have disabled its own component. If it also enabled it again, the component is
    // already listed, and the slot check in AddToDispatch prevents a second entry.
    if (component->live_) AddToDispatch(component);
  }
  starting_.clear();
}

void World::RunHooks(FramePhase phase) {
  // A list keeps every hook in place while hooks run and others are added or removed.
  auto& hooks = hooks_[static_cast<int>(phase)];
  // A hook added by a running hook joins this same pass if it lands after the current one.
  for (auto at = hooks.begin(); at != hooks.end(); ++at) {
    if (at->removed) continue;
    std::function<void()>& work = at->work;
    GuardCall("frame hook", nullptr, [&work] { work(); });
  }
  hooks.remove_if([](const Hook& hook) { return hook.removed; });
}

int World::AddHook(FramePhase phase, std::function<void()> work, int order) {
  int id = nextHookId_++;
  auto& hooks = hooks_[static_cast<int>(phase)];
  // Inserting before the first greater order keeps equal orders in the order they were added: a
  // new 0 among 0, 0, 5 becomes third.
  auto after = std::find_if(hooks.begin(), hooks.end(),
                            [order](const Hook& hook) { return hook.order > order; });
  hooks.insert(after, Hook{id, order, std::move(work)});
  return id;
}

void World::RemoveHook(int id) {
  for (auto& hooks : hooks_) {
    for (Hook& hook : hooks) {
      if (hook.id == id) hook.removed = true;
    }
  }
}

void World::Quit() {
  quitting_ = true;
  ForEachObject([](GameObject& object) {
    for (size_t i = 0; i < object.components().size(); ++i) {
      Component* component = object.components()[i].get();
      if (!component->alive() || !component->awoken_) continue;
      GuardCall("OnApplicationQuit", component, [component] { component->OnApplicationQuit(); });
    }
  });
}

void World::SafeCall(const char* what, const Component* component,
                     const std::function<void()>& work) {
  GuardCall(what, component, work);
}

WorldService* World::FindServiceSlot(std::type_index type) const {
  for (const auto& [key, service] : services_) {
    if (key == type) return service.get();
  }
  return nullptr;
}

void World::AddServiceSlot(std::type_index type, std::unique_ptr<WorldService> service) {
  services_.emplace_back(type, std::move(service));
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(const std::string& name, const std::string& path) {
  sceneStore_.push_back(std::unique_ptr<Scene>(new Scene(nextSceneHandle_++, name, path)));
  Scene* scene = sceneStore_.back().get();
  sceneList_.push_back(scene);
  if (!activeScene_) activeScene_ = scene;
  return scene;
}

// Built on first use. sceneStore_ owns it but it is not put in sceneList_, so FindScene,
// ForEachObject and FindObject do not reach it.
Scene* World::shelf() {
  if (!shelf_) {
    sceneStore_.push_back(std::unique_ptr<Scene>(new Scene(nextSceneHandle_++, "(shelf)", "")));
    shelf_ = sceneStore_.back().get();
    shelf_->loaded_ = false;
  }
  return shelf_;
}

Scene* World::activeScene() {
  if (!activeScene_) activeScene_ = sceneList_.empty() ? CreateScene("Untitled") : sceneList_[0];
  return activeScene_;
}

void World::SetActiveScene(Scene* scene) {
  if (scene && !scene->unloading()) activeScene_ = scene;
}

Scene* World::FindScene(const std::string& nameOrPath) const {
  for (Scene* scene : sceneList_) {
    if (scene->unloading()) continue;
    if (scene->name() == nameOrPath || (!scene->path().empty() && scene->path() == nameOrPath)) {
      return scene;
    }
  }
  return nullptr;
}

void World::MoveObjectToScene(GameObject* object, Scene* scene) {
  if (!object || !scene || !object->alive()) return;
  if (object->transform()->parent()) object->transform()->SetParent(nullptr, true);
  DetachFromScene(object);
  AttachToScene(object, scene);
}

void World::RemoveScene(Scene* scene) {
  auto listed = std::find(sceneList_.begin(), sceneList_.end(), scene);
  if (listed == sceneList_.end()) return;
  // Set before any callback runs, so FindScene and SetActiveScene already pass this scene over.
  scene->unloading_ = true;
  while (!scene->roots_.empty()) DestroyObjectNow(scene->roots_.back());
  // Searched again because destroy callbacks may have changed the list and invalidated the first
  // iterator.
  sceneList_.erase(std::find(sceneList_.begin(), sceneList_.end(), scene));
  if (activeScene_ == scene) activeScene_ = sceneList_.empty() ? nullptr : sceneList_.front();
  auto stored = std::find_if(sceneStore_.begin(), sceneStore_.end(),
                             [scene](const auto& owned) { return owned.get() == scene; });
  // Kept until FlushDestroys, so pointers to the scene stay valid for the rest of the frame.
  deadScenes_.push_back(std::move(*stored));
  sceneStore_.erase(stored);
}

void World::AttachToScene(GameObject* object, Scene* scene, int index) {
  if (!scene) scene = activeScene();
  if (index < 0 || index > scene->rootCount()) {
    scene->roots_.push_back(object);
  } else {
    scene->roots_.insert(scene->roots_.begin() + index, object);
  }
  SetSceneOfSubtree(object, scene);
}

// Changes only the root list; scene_ keeps its value until SetSceneOfSubtree replaces it.
void World::DetachFromScene(GameObject* object) {
  Scene* scene = object->scene_;
  if (!scene) return;
  auto& roots = scene->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

void World::SetSceneOfSubtree(GameObject* object, Scene* scene) {
  object->scene_ = scene;
  for (Transform* child : object->transform()->children()) {
    SetSceneOfSubtree(child->gameObject(), scene);
  }
}

// Visits parents before children. Unless includeInactive is set, an inactive object ends its whole
// branch, since nothing below it can be active. Sizes are read on each pass because visit may add
// or remove objects.
void World::ForEachObject(const std::function<void(GameObject&)>& visit,
                          bool includeInactive) const {
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    visit(object);
    for (size_t i = 0; i < object.transform()->children().size(); ++i) {
      walk(*object.transform()->children()[i]->gameObject());
    }
  };
  for (size_t s = 0; s < sceneList_.size(); ++s) {
    Scene* scene = sceneList_[s];
    if (!scene->loaded_) continue;
    for (size_t r = 0; r < scene->roots_.size(); ++r) walk(*scene->roots_[r]);
  }
}

// Same order as ForEachObject, but ends at the first object that visit accepts.
bool World::FindObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& object) {
    if (!includeInactive && !object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    for (size_t i = 0; i < object.transform()->children().size(); ++i) {
      if (walk(*object.transform()->children()[i]->gameObject())) return true;
    }
    return false;
  };
  for (size_t s = 0; s < sceneList_.size(); ++s) {
    Scene* scene = sceneList_[s];
    if (!scene->loaded_) continue;
    for (size_t r = 0; r < scene->roots_.size(); ++r) {
      if (walk(*scene->roots_[r])) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Scene* scene, bool live) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* object = owned.get();
  object->live_ = live;
  objects_.emplace(object->id(), std::move(owned));
  // Attached before anything else, so the transform is component 0; Clone relies on this by
  // copying components from index 1. AttachToScene needs it too, to walk the children.
  auto transform = std::make_unique<Transform>();
  object->transform_ =
      static_cast<Transform*>(object->Attach(std::move(transform), TypeOf<Transform>()));
  AttachToScene(object, scene);
  return object;
}

void World::Awaken(GameObject* root) {
  if (!root || !root->alive() || root->live_) return;
  std::function<void(GameObject*)> markLive = [&](GameObject* object) {
    object->live_ = true;
    for (Transform* child : object->transform()->children()) markLive(child->gameObject());
  };
  // The whole subtree is marked live before any Awake runs, so a callback that toggles another
  // object in the tree triggers that object's callbacks too.
  markLive(root);
  std::function<void(GameObject*)> activate = [&](GameObject* object) {
    if (!object->alive() || !object->activeInHierarchy_) return;
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component* component = object->components_[i].get();
      if (component->alive()) ActivateComponent(component);
    }
    std::vector<Transform*> children = object->transform_->children();
    for (Transform* child : children) activate(child->gameObject());
  };
  activate(root);
}

// Copies the tree while none of it is live, redirects references, then parents the root and wakes
// it, so Awake sees a finished copy.
GameObject* World::Clone(const GameObject& original, Transform* parent) {
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<const Component*, Component*>> pairs;
  Scene* scene = parent ? parent->gameObject()->scene() : original.scene();
  std::function<GameObject*(const GameObject&, Transform*)> copyTree = [&](const GameObject& source,
                                                                           Transform* under) {
    GameObject* copy = CreateObject(source.name(), scene, false);
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    SetObjectActive(copy, source.activeSelf_);  // not live yet: no callbacks
    copies[&source] = copy;
    copies[source.transform()] = copy->transform();
    if (under) copy->transform()->SetParent(under, false);
    Transform* from = source.transform();
    copy->transform()->localPosition_ = from->localPosition_;
    copy->transform()->localRotation_ = from->localRotation_;
    copy->transform()->localScale_ = from->localScale_;
    copy->transform()->MarkMoved();
    for (size_t i = 1; i < source.components().size(); ++i) {
      const Component* part = source.components()[i].get();
      if (!part->alive()) continue;
      if (!part->type().clone) {
        Debug::Log("Cannot copy component " + part->type().name + " of " + source.name());
        continue;
      }
      Component* made = copy->Attach(part->type().clone(*part), part->type());
      copies[part] = made;
      pairs.emplace_back(part, made);
    }
    for (Transform* child : from->children()) copyTree(*child->gameObject(), copy->transform());
    return copy;
  };
  GameObject* root = copyTree(original, nullptr);
  root->SetName(original.name() + "(Clone)");
  // References into the tree are swapped for the matching copies; others stay as they are. If X
  // points to its child Y, X's copy points to Y's copy. This waits for the full tree, since a
  // reference may lead to a part copied later.
  auto map = [&copies](Object* target) -> Object* {
    auto found = copies.find(target);
    return found == copies.end() ? target : found->second;
  };
  for (auto& [source, copy] : pairs) {
    if (copy->type().remap) copy->type().remap(*copy, map);
  }
  if (parent) root->transform()->SetParent(parent, false);
  Awaken(root);
  return root;
}

// A positive delay is counted in game time: 2 seconds asked at time 10 falls due at 12. Otherwise
// the object is queued and stays alive until FlushDestroys ends the frame.
void World::Destroy(Object* object, float delay) {
  if (!object || !object->alive()) return;
  if (dynamic_cast<Transform*>(object)) {
    Debug::Log("Destroying a transform is not allowed; destroy its object instead.");
    return;
  }
  if (delay > 0) {
    delayedDestroys_.push_back(DelayedDestroy{Handle<Object>(object), clocks_.time + delay});
    return;
  }
  destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  if (!object || !object->alive()) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(component);
  }
}

// Runs OnDisable over an active subtree, then OnDestroy from parent to child, and only then
// unlinks and kills it, so callbacks find the hierarchy still linked. destroying_ stops a callback
// from starting the same destruction again.
void World::DestroyObjectNow(GameObject* object) {
  if (!object->alive() || object->destroying_) return;
  object->destroying_ = true;
  if (object->activeInHierarchy_) PropagateActive(object, false);
  std::function<void(GameObject*)> callOnDestroy = [&](GameObject* at) {
    at->destroying_ = true;
    for (size_t i = 0; i < at->components_.size(); ++i) {
      Component* component = at->components_[i].get();
      if (!component->alive() || !component->awoken_) continue;
      GuardCall("OnDestroy", component, [component] { component->OnDestroy(); });
    }
    for (size_t i = 0; i < at->transform_->children().size(); ++i) {
      callOnDestroy(at->transform_->children()[i]->gameObject());
    }
  };
  callOnDestroy(object);
  if (object->transform_->parent()) {
    object->transform_->DetachFromParent();
  } else {
    DetachFromScene(object);
  }
  KillSubtree(object);
}

// Children die before their parent. Components stay inside their object, which moves to
// deadObjects_ whole.
void World::KillSubtree(GameObject* object) {
  for (Transform* child : object->transform_->children()) KillSubtree(child->gameObject());
  for (auto& component : object->components_) {
    if (!component->alive()) continue;
    ForgetComponent(component.get());
    component->MarkDead();
  }
  object->MarkDead();
  auto owned = objects_.find(object->id());
  if (owned != objects_.end()) {
    deadObjects_.push_back(std::move(owned->second));
    objects_.erase(owned);
  }
}

void World::DestroyComponentNow(Component* component) {
  if (!component->alive() || component == component->transform()) return;
  GameObject* object = component->gameObject_;
  if (component->live_) DisableComponent(component);
  if (component->awoken_)
    GuardCall("OnDestroy", component, [component] { component->OnDestroy(); });
  // OnDestroy may have destroyed this component or its object, in which case the steps below are
  // already done.
  if (!component->alive()) return;
  ForgetComponent(component);
  component->MarkDead();
  auto& parts = object->components_;
  auto owned = std::find_if(parts.begin(), parts.end(),
                            [component](const auto& part) { return part.get() == component; });
  if (owned != parts.end()) {
    // Not freed yet, since the call may come from one of this component's own callbacks.
    deadComponents_.push_back(std::move(*owned));
    parts.erase(owned);
  }
}

// Cuts the ties that could still call into a dead component. The start queue is left alone:
// RunStarts skips dead entries and FlushDestroys removes them.
void World::ForgetComponent(Component* component) {
  RemoveFromDispatch(component);
  component->live_ = false;
  routines_.StopAllOf(component);
  CancelInvokes(component, nullptr);
}

void World::RunDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  for (DelayedDestroy& pending : delayedDestroys_) {
    if (pending.target && clocks_.time + Time::kDueTolerance >= pending.due) {
      destroyQueue_.push_back(pending.target);
      pending.target.reset();
    }
  }
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return !d.target; }),
                         delayedDestroys_.end());
}

void World::FlushDestroys() {
  RunDelayedDestroys();
  // OnDestroy may queue more objects, so the size is read on each pass and they go in this same
  // flush.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* target = destroyQueue_[i].get();
    if (target) DestroyImmediate(target);
  }
  destroyQueue_.clear();
  // The start queue holds raw pointers, so dead entries must leave it before the memory is freed
  // below.
  if (!deadObjects_.empty() || !deadComponents_.empty()) {
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [](Component* c) { return !c->alive(); }),
                      startQueue_.end());
    routines_.Purge();
    invokes_.Purge();
  }
  deadComponents_.clear();
  deadObjects_.clear();
  deadScenes_.clear();
}

// ---------------------------------------------------------------- activation

void World::SetObjectActive(GameObject* object, bool active) {
  if (object->activeSelf_ == active || !object->alive()) return;
  object->activeSelf_ = active;
  GameObject* parent = object->parentObject();
  // Switching on a child of an inactive parent only stores activeSelf_; PropagateActive applies it
  // once the parent becomes active.
  bool now = active && (!parent || parent->activeInHierarchy_);
  if (now != object->activeInHierarchy_) PropagateActive(object, now);
}

void World::PropagateActive(GameObject* object, bool active) {
  object->activeInHierarchy_ = active;
  if (object->live_) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component* component = object->components_[i].get();
      if (!component->alive()) continue;
      if (active) {
        if (!object->activeInHierarchy_) break;  // a callback switched the object off again
        ActivateComponent(component);
      } else {
        DisableComponent(component);
        // Deactivating the object stops routines, whereas SetComponentEnabled leaves them running.
        routines_.StopAllOf(component);
      }
    }
  }
  std::vector<Transform*> children = object->transform_->children();
  for (Transform* child : children) {
    GameObject* below = child->gameObject();
    // The loop walks a copy, so children that a callback killed or moved elsewhere are passed over
    // here.
    if (!below->alive() || child->parent() != object->transform_) continue;
    // Reads the object's flag, not the active argument, so children stay off if a callback
    // switched the object off meanwhile.
    bool now = below->activeSelf_ && object->activeInHierarchy_;
    if (now != below->activeInHierarchy_) PropagateActive(below, now);
  }
}

void World::ActivateComponent(Component* component) {
  // Awake runs once, even when enabled_ is false. The flag is set first so a nested activation
  // cannot repeat it.
  if (!component->awoken_) {
    component->awoken_ = true;
    GuardCall("Awake", component, [component] { component->Awake(); });
  }
  // Awake may have destroyed, disabled or already enabled the component, or switched its object
  // off. The live_ test prevents a second OnEnable.
  if (component->alive() && component->enabled_ && !component->live_ &&
      component->gameObject_->activeInHierarchy_) {
    EnableComponent(component);
  }
}

void World::EnableComponent(Component* component) {
  component->live_ = true;
  GuardCall("OnEnable", component, [component] { component->OnEnable(); });
  if (!component->live_ || !component->alive()) return;
  // Before its Start a component goes to the start queue, so no update reaches it early.
  // startQueued_ prevents a double entry when it is switched off and on before its turn.
  if (component->started_) {
    AddToDispatch(component);
  } else if (!component->startQueued_) {
    component->startQueued_ = true;
    startQueue_.push_back(component);
  }
}

void World::DisableComponent(Component* component) {
  if (!component->live_) return;
  // Cleared before the callback, so a nested disable returns at once and OnDisable is not
  // repeated.
  component->live_ = false;
  RemoveFromDispatch(component);
  GuardCall("OnDisable", component, [component] { component->OnDisable(); });
}

void World::SetComponentEnabled(Component* component, bool enabled) {
  if (component->enabled_ == enabled || !component->alive()) return;
  component->enabled_ = enabled;
  GameObject* object = component->gameObject_;
  // In these cases only the flag is stored, and ActivateComponent reads it later.
  if (!object || !object->live_ || !object->activeInHierarchy_ || !component->awoken_) return;
  if (enabled) {
    EnableComponent(component);
  } else {
    DisableComponent(component);
  }
}

// The type's callbacks mask picks the lists, so a type without per-frame calls joins none. The
// negative slot test makes repeated calls harmless.
void World::AddToDispatch(Component* component) {
  unsigned calls = component->type_->callbacks;
  if ((calls & kCallsUpdate) && component->slots_[kUpdateSlot] < 0) {
    dispatch_[kUpdateSlot]->Add(component);
  }
  if ((calls & kCallsLateUpdate) && component->slots_[kLateSlot] < 0) {
    dispatch_[kLateSlot]->Add(component);
  }
  if ((calls & kCallsFixedUpdate) && component->slots_[kFixedSlot] < 0) {
    dispatch_[kFixedSlot]->Add(component);
  }
}

void World::RemoveFromDispatch(Component* component) {
  for (int slot = 0; slot < 3; ++slot) dispatch_[slot]->Remove(component);
}

// ------------------------------------------- routines and delayed calls by name

RoutineHandle World::StartPersistentRoutine(Routine routine) {
  // Without an owner, the routine is not tied to a component's deactivation or destruction.
  return routines_.Start(nullptr, std::move(routine));
}

RoutineHandle World::AddRoutine(Component* owner, Routine routine) {
  return routines_.Start(owner, std::move(routine));
}

void World::StopRoutine(RoutineHandle handle) {
  routines_.Stop(handle);
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
  return routines_.IsRunning(handle);
}

void World::StopRoutinesOf(Component* component) {
  routines_.StopAllOf(component);
}

void World::AddInvoke(Component* owner, const std::string& method, float seconds, float repeat) {
  // Due in game time, with a negative delay taken as zero: 1.5 seconds asked at time 10 gives
  // 11.5.
  invokes_.Add(owner, method, clocks_.time + std::max(0.0f, seconds), repeat);
}

void World::CancelInvokes(Component* owner, const std::string* method) {
  invokes_.Cancel(owner, method);
}

bool World::HasInvoke(const Component* owner, const std::string* method) const {
  return invokes_.Has(owner, method);
}

}  // namespace engine
