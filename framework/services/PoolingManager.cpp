#include "framework/services/PoolingManager.h"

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
      for (int n = 0; n < declarations[i].objectCount; ++n) {
        GameObject* object = MakeObject(declarations[i], poolId, nullptr, nullptr);
        if (!object) break;
        object->SetActive(false);  // not queued by this: the element has not joined yet
        object->GetComponent<PoolElement>()->Join(this, poolId, declarations[i].goBackOnDisable);
        Enqueue(poolId, object);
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
  GameObject* object = TakeOrGrow(poolId, position, rotation);
  if (!object) return nullptr;
  object->transform()->SetLocalScale(targetScale);
  object->SetActive(true);
  return object;
}

GameObject* PoolingManager::GetParticleById(PoolID poolId, const Vector3& position,
                                            const Vector3& targetScale, GameObject* parentInfo) {
  GameObject* object = GetGameObjectById(poolId, position, Quaternion::identity());
  if (!object) return nullptr;
  engine::Transform* placed = object->transform();
  placed->SetLocalScale(targetScale);
  if (parentInfo) {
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
  Enqueue(elementToGoBackToPool->PoolId(), elementToGoBackToPool->gameObject());
}

void PoolingManager::GoBackToPool(GameObject* poolObject) {
  if (!poolObject || !poolObject->alive()) return;
  PoolElement* element = poolObject->GetComponent<PoolElement>();
  if (!element) {
    engine::Debug::Log("PoolingManager.GoBackToPool: '" + poolObject->name() +
                       "' has no PoolElement; not queued");
    return;
  }
  if (poolParent) poolObject->transform()->SetParent(poolParent->transform(), true);
  Enqueue(element->PoolId(), poolObject);
}

void PoolingManager::GoBackToPool(PoolID poolId, GameObject* objectToAddPool) {
  if (!objectToAddPool || !objectToAddPool->alive()) return;
  objectToAddPool->SetActive(false);
  Enqueue(poolId, objectToAddPool);
}

void PoolingManager::PoolElementParentChanged(PoolElement* parentChangedObject) {
  if (parentChangedObject) parentsChangedPoolObjects.emplace_back(parentChangedObject);
}

void PoolingManager::ResetPool(const engine::EventArgsPtr& args) {
  engine::Transform* home = poolParent ? poolParent->transform() : nullptr;
  const std::vector<engine::Handle<PoolElement>> moved = parentsChangedPoolObjects;
  for (const engine::Handle<PoolElement>& element : moved) {
    if (element && home) element->transform()->SetParent(home, true);
  }
  parentsChangedPoolObjects.clear();
  if (!poolParent) return;
  std::vector<engine::Handle<PoolElement>> active;
  for (PoolElement* element : poolParent->GetComponentsInChildren<PoolElement>(false)) {
    active.emplace_back(element);
  }
  for (const engine::Handle<PoolElement>& element : active) {
    if (element) element->gameObject()->SetActive(false);
  }
}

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
  auto found = objectPools.find(poolId);
  if (found == objectPools.end()) return 0;
  int count = 0;
  for (const auto& object : found->second) count += object ? 1 : 0;
  return count;
}

std::vector<PoolElement*> PoolingManager::ParentsChanged() const {
  std::vector<PoolElement*> elements;
  for (const auto& element : parentsChangedPoolObjects) {
    if (element) elements.push_back(element.get());
  }
  return elements;
}

GameObject* PoolingManager::TakeOrGrow(PoolID poolId, const Vector3& position,
                                       const Quaternion& rotation) {
  Queue& queue = objectPools[poolId];
  while (!queue.empty()) {
    GameObject* object = queue.front().get();
    queue.pop_front();
    if (!object) continue;  // destroyed while it waited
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

void PoolingManager::Enqueue(PoolID poolId, GameObject* object) {
  if (!object || !object->alive()) return;
  Queue& queue = objectPools[poolId];
  for (const auto& queued : queue) {
    if (queued.get() == object) return;
  }
  queue.emplace_back(object);
}

void PoolingManager::PlayParticles(GameObject* object) {
  for (engine::ParticleSystem* particles :
       object->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    particles->Play();
  }
}

}  // namespace Vandrel::Managers
