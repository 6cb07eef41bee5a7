/*
 * Recycles game objects so that play can ask for one without always building it. Initialize fills
 * the queues from the declarations; a request passes through TakeOrGrow, which takes the oldest
 * usable entry or builds one more, and the GetGameObjectById overloads then switch it on. Every
 * return ends in Enqueue, the one place that adds to a queue. The deques in objectPools hold the
 * order and queued_ holds the ids of the same objects, so the two must change together. Initialize
 * also has to run for ResetPool to be called at level ends.
 */
#include "framework/services/PoolingManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/services/PoolElement.h"

namespace Vandrel::Managers {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Pool::PoolElement;
using Pool::PoolObject;

namespace {

std::string PoolLabel(PoolID poolId);

// How many objects start-up makes for a declaration: its objectCount, within 0 and the bound
// (content refuses a count outside them; one set in code is brought within them, logged).
int StartCount(const PoolObject& declaration, PoolID poolId) {
  // A declared 1500 becomes 1000 and a declared -3 becomes 0; a count within the range passes
  // unchanged and logs nothing.
  const int count = std::clamp(declaration.objectCount, 0, PoolingManager::kMaxObjectCount);
  if (count != declaration.objectCount) {
    engine::Debug::Log("PoolingManager.Initialize: pool " + PoolLabel(poolId) + " declares " +
                       std::to_string(declaration.objectCount) + " objects; " +
                       std::to_string(count) + " are made");
  }
  return count;
}

std::string PoolLabel(PoolID poolId) {
  std::string label = "'";
  label += PoolIdText(poolId);
  label += "' (" + std::to_string(static_cast<int>(poolId)) + ")";
  return label;
}

}  // namespace

void PoolingManager::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  if (!poolParent) engine::Debug::Log("PoolingManager.Initialize: poolParent is not set");
  if (!poolingData) {
    engine::Debug::Log("PoolingManager.Initialize: poolingData is not set; no pool is made");
  } else {
    const std::vector<PoolObject>& declarations = poolingData->poolObjects;
    for (size_t i = 0; i < declarations.size(); ++i) {
      const auto poolId = static_cast<PoolID>(i);
      objectPools[poolId];
      for (int n = 0; n < StartCount(declarations[i], poolId); ++n) {
        GameObject* object = MakeObject(declarations[i], poolId, nullptr, nullptr);
        // Another try would use the same declaration, so one failure ends the filling of this
        // pool; the next pool still gets its turn.
        if (!object) break;
        object->SetActive(false);  // not queued by this: the element has not joined yet
        // Join must come before Enqueue, which reads the pool from the element to pick the queue.
        object->GetComponent<PoolElement>()->Join(this, poolId, declarations[i].goBackOnDisable);
        Enqueue(object, "PoolingManager.Initialize");
      }
    }
  }
  if (EventManager* bus = MainManager::Bus("PoolingManager.Initialize")) {
    bus->Register(EventTypes::LevelRestart,
                  Events::EventHandler::Of(this, &PoolingManager::ResetPool), false);
    bus->Register(EventTypes::LevelFinish,
                  Events::EventHandler::Of(this, &PoolingManager::ResetPool), false);
  }
}

GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const Vector3& position,
                                              const Quaternion& rotation) {
  GameObject* object = TakeOrGrow(poolId, position, rotation);
  if (object) object->SetActive(true);
  return object;
}

GameObject* PoolingManager::GetGameObjectById(PoolID poolId) {
  return GetGameObjectById(poolId, Vector3::zero(), Quaternion::identity());
}

GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const Vector3& position) {
  return GetGameObjectById(poolId, position, Quaternion::identity());
}

GameObject* PoolingManager::GetGameObjectById(PoolID poolId,
                                              const engine::Transform* objectTransform) {
  if (!objectTransform) return GetGameObjectById(poolId);
  return GetGameObjectById(poolId, objectTransform->position(), objectTransform->rotation());
}

GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const Vector3& position,
                                              const Quaternion& rotation,
                                              const Vector3& targetScale) {
  // This cannot build on the overload without a scale, which would activate the object before its
  // scale is set.
  GameObject* object = TakeOrGrow(poolId, position, rotation);
  if (!object) return nullptr;
  object->transform()->SetLocalScale(targetScale);
  object->SetActive(true);
  return object;
}

// Unlike the GetGameObjectById overload with a scale, this activates the object first and sets
// scale and parent afterwards. The effects start last, once the object is active and in its final
// place.
GameObject* PoolingManager::GetParticleById(PoolID poolId, const Vector3& position,
                                            const Vector3& targetScale, GameObject* parentInfo) {
  GameObject* object = GetGameObjectById(poolId, position, Quaternion::identity());
  if (!object) return nullptr;
  engine::Transform* placed = object->transform();
  placed->SetLocalScale(targetScale);
  if (parentInfo) {
    // The object becomes a sibling of parentInfo, not its child. The local position then overrides
    // the position argument: with parentInfo at local (1, 0, 2), the object ends at local (1, 0,
    // 2) under the same parent.
    placed->SetParent(parentInfo->transform()->parent(), true);
    placed->SetLocalPosition(parentInfo->transform()->localPosition());
  }
  PlayParticles(object);
  return object;
}

GameObject* PoolingManager::GetParticleById(PoolID poolId, const engine::Transform* referance) {
  return GetParticleById(poolId, referance, Vector3::one());
}

GameObject* PoolingManager::GetParticleById(PoolID poolId, const engine::Transform* referance,
                                            const Vector3& targetScale) {
  const Vector3 position = referance ? referance->position() : Vector3::zero();
  return GetParticleById(poolId, position, targetScale, nullptr);
}

void PoolingManager::GoBackToPool(PoolElement* elementToGoBackToPool) {
  if (!elementToGoBackToPool || !elementToGoBackToPool->alive()) return;
  Enqueue(elementToGoBackToPool->gameObject(), "PoolElement.GoBackToPool");
}

void PoolingManager::GoBackToPool(GameObject* poolObject) {
  if (!poolObject || !poolObject->alive()) return;
  if (poolObject->GetComponent<PoolElement>() && poolParent) {
    poolObject->transform()->SetParent(poolParent->transform(), true);
  }
  Enqueue(poolObject, "PoolingManager.GoBackToPool");
}

void PoolingManager::GoBackToPool(PoolID poolId, GameObject* objectToAddPool) {
  if (!objectToAddPool || !objectToAddPool->alive()) return;
  // Enqueue refuses active objects, so this has to come first. Where the deactivation itself
  // returns the object through its element, the Enqueue below finds the id in queued_ and adds no
  // second entry.
  objectToAddPool->SetActive(false);
  const PoolElement* element = objectToAddPool->GetComponent<PoolElement>();
  if (element && element->PoolId() != poolId) {
    engine::Debug::Log("PoolingManager.GoBackToPool: '" + objectToAddPool->name() +
                       "' belongs to pool " + PoolLabel(element->PoolId()) + ", not " +
                       PoolLabel(poolId) + "; it waits in its own");
  }
  Enqueue(objectToAddPool, "PoolingManager.GoBackToPool");
}

void PoolingManager::PoolElementParentChanged(PoolElement* parentChangedObject) {
  if (parentChangedObject) parentsChangedPoolObjects.emplace_back(parentChangedObject);
}

// Works in two passes whose order matters: the second searches only under poolParent, so an object
// still parented elsewhere would stay active. Nothing is queued here directly; that is left to
// what the deactivation triggers.
void PoolingManager::ResetPool(const engine::EventArgsPtr& args) {
  engine::Transform* home = poolParent ? poolParent->transform() : nullptr;
  // The loop walks a copy in case SetParent leads back to PoolElementParentChanged, which would
  // grow the list during the walk. Clearing afterwards drops such new records too.
  const std::vector<engine::Handle<PoolElement>> moved = parentsChangedPoolObjects;
  for (const engine::Handle<PoolElement>& element : moved) {
    if (element && home) element->transform()->SetParent(home, true);
  }
  parentsChangedPoolObjects.clear();
  if (!poolParent) return;
  // Handles are gathered first, so an element destroyed while an earlier one is being deactivated
  // is skipped.
  std::vector<engine::Handle<PoolElement>> active;
  for (PoolElement* element : poolParent->GetComponentsInChildren<PoolElement>(false)) {
    active.emplace_back(element);
  }
  for (const engine::Handle<PoolElement>& element : active) {
    if (element) element->gameObject()->SetActive(false);
  }
}

// Only logs. The dead object's queue entry stays until TakeOrGrow reaches and drops it, and Queued
// leaves it out meanwhile.
void PoolingManager::OnPoolElementDestroyed(PoolElement* destroyedPoolElement) {
  std::string text = "null";
  if (destroyedPoolElement) {
    text = destroyedPoolElement->name() + " (" + Utility::DottedTypeName<PoolElement>() + ")";
  }
  engine::Debug::Log("element Destroyed : " + text);
}

GameObject* PoolingManager::GetTestGameObject() {
  return GetGameObjectById(testPoolId);
}

int PoolingManager::QueuedCount(PoolID poolId) const {
  return static_cast<int>(Queued(poolId).size());
}

std::vector<GameObject*> PoolingManager::Queued(PoolID poolId) const {
  std::vector<GameObject*> waiting;
  auto found = objectPools.find(poolId);
  if (found == objectPools.end()) return waiting;
  for (const auto& entry : found->second) {
    if (Waiting(entry)) waiting.push_back(entry.get());
  }
  return waiting;
}

bool PoolingManager::Waiting(const engine::Handle<GameObject>& entry) const {
  const GameObject* object = entry.get();
  return object && queued_.count(object->id()) && !object->activeSelf();
}

std::vector<PoolElement*> PoolingManager::ParentsChanged() const {
  std::vector<PoolElement*> elements;
  for (const auto& element : parentsChangedPoolObjects) {
    if (element) elements.push_back(element.get());
  }
  return elements;
}

// Drops unusable entries from the front until one can be handed out. With a destroyed A, a
// reactivated B and a waiting C queued, A and B are discarded and C is returned; with only A and
// B, the pool grows by one. The result is not activated here, which leaves callers room to set the
// scale first.
GameObject* PoolingManager::TakeOrGrow(PoolID poolId, const Vector3& position,
                                       const Quaternion& rotation) {
  Queue& queue = objectPools[poolId];
  while (!queue.empty()) {
    engine::Handle<GameObject> entry = queue.front();
    queue.pop_front();
    // Waiting looks the id up in queued_, so it must be asked before the id is erased. The erase
    // is what lets Enqueue accept the object again later.
    const bool waiting = Waiting(entry);
    if (GameObject* object = entry.get()) queued_.erase(object->id());
    // A destroyed object is skipped; so is one its user switched on again while it waited
    // (its next deactivation queues it again).
    if (!waiting) continue;
    GameObject* object = entry.get();
    object->transform()->SetPositionAndRotation(position, rotation);
    return object;
  }
  const PoolObject* declaration = DeclarationFor(poolId);
  if (!declaration) return nullptr;
  GameObject* object = MakeObject(*declaration, poolId, &position, &rotation);
  if (object) {
    object->GetComponent<PoolElement>()->Join(this, poolId, declaration->goBackOnDisable);
  }
  return object;
}

// A matching poolName wins over position, and the first match is used if a name occurs twice. The
// start-up fill goes by index alone, so a list out of PoolID order can fill a pool from one
// declaration and grow it from another. For a pool with value 2 and no match, poolObjects[2] is
// used if the list has at least three entries.
const PoolObject* PoolingManager::DeclarationFor(PoolID poolId) const {
  const std::string name = PoolIdText(poolId);
  if (poolingData) {
    const std::vector<PoolObject>& declarations = poolingData->poolObjects;
    for (const PoolObject& declaration : declarations) {
      if (declaration.poolName == name) return &declaration;
    }
    const auto index = static_cast<size_t>(static_cast<int>(poolId));
    if (static_cast<int>(poolId) >= 0 && index < declarations.size()) {
      engine::Debug::Log("PoolingManager: no pool declaration is named '" + name + "'; pool " +
                         PoolLabel(poolId) + " grows from the declaration at index " +
                         std::to_string(index));
      return &declarations[index];
    }
  }
  engine::Debug::Log("PoolingManager: pool " + PoolLabel(poolId) +
                     " cannot grow: no declaration is named '" + name +
                     "' and none is at its index");
  return nullptr;
}

// Position and rotation must be both given or both null, since rotation is dereferenced whenever
// position is set. The caller has to call Join on the result; a missing PoolElement is added so
// that both callers can do so without a null check.
GameObject* PoolingManager::MakeObject(const PoolObject& declaration, PoolID poolId,
                                       const Vector3* position, const Quaternion* rotation) {
  if (!declaration.objectPrefab) {
    engine::Debug::Log("PoolingManager: the declaration of pool " + PoolLabel(poolId) +
                       " has no objectPrefab");
    return nullptr;
  }
  engine::Transform* home = poolParent ? poolParent->transform() : nullptr;
  GameObject* object = position ? declaration.objectPrefab->Instantiate(*position, *rotation, home)
                                : declaration.objectPrefab->Instantiate(home);
  if (!object) return nullptr;
  if (!object->GetComponent<PoolElement>()) {
    engine::Debug::Log("PoolingManager: the root of " + declaration.objectPrefab->path() +
                       " (pool " + PoolLabel(poolId) + ") has no PoolElement; one is added");
    object->AddComponent<PoolElement>();
  }
  return object;
}

// The checks come before the insert, so a refused object does not leave its id in queued_, where
// it would block later returns. An object switched on and off again while still queued keeps its
// old place: the insert fails and its existing entry becomes usable again.
void PoolingManager::Enqueue(GameObject* object, const char* caller) {
  if (!object || !object->alive()) return;
  const PoolElement* element = object->GetComponent<PoolElement>();
  if (!element) {
    engine::Debug::Log(std::string(caller) + ": '" + object->name() +
                       "' has no PoolElement; not queued");
    return;
  }
  if (object->activeSelf()) {
    engine::Debug::Log(std::string(caller) + ": '" + object->name() +
                       "' is still active; not queued");
    return;
  }
  if (!queued_.insert(object->id()).second) return;  // it already waits
  objectPools[element->PoolId()].emplace_back(object);
}

void PoolingManager::PlayParticles(GameObject* object) {
  for (engine::ParticleSystem* particles :
       object->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    particles->Play();
  }
}

}  // namespace Vandrel::Managers
