#pragma once

#include <deque>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "framework/services/PoolID.h"
#include "framework/services/PoolObject.h"
#include "framework/services/ScriptablePooling.h"

namespace Vandrel::Managers {

namespace Pool {
class PoolElement;
}

// Keeps, for every pool, a first-in first-out queue of inactive ready-made objects: hands
// out an active one on request (making one more when the queue is empty) and takes objects
// back when they are deactivated. An object waits only in its own pool's queue (its
// element's), at most once, and only while it is inactive: a return that would break this is
// logged and queues nothing, and a queued object its user switched on again is not handed
// out, so no object is ever handed to two users. At every level end (LevelFinish, LevelRestart) it
// brings the objects that users moved elsewhere back under the pool parent and deactivates every
// active one. Pooled objects are never destroyed by the pools; destroyed ones are skipped.
class PoolingManager : public engine::Component {
 public:
  // The most objects a declaration may have made at start-up (see ScriptablePooling).
  static constexpr int kMaxObjectCount = 1000;

  PoolingManager() = default;

  // Makes every declared pool's start-up objects and registers ResetPool on LevelRestart,
  // then LevelFinish, for the whole run. A second call does nothing.
  void Initialize();

  // Hands out an active object of the pool at a world position and rotation; its parent,
  // scale and the rest stay as they were when it came back. nullptr (logged) when the queue
  // is empty and the pool cannot grow.
  engine::GameObject* GetGameObjectById(PoolID poolId, const engine::Vector3& position,
                                        const engine::Quaternion& rotation);
  // The same at the world origin, with no rotation.
  engine::GameObject* GetGameObjectById(PoolID poolId);
  // The same at a position, with no rotation.
  engine::GameObject* GetGameObjectById(PoolID poolId, const engine::Vector3& position);
  // The same at the world position and rotation of a transform.
  engine::GameObject* GetGameObjectById(PoolID poolId, const engine::Transform* objectTransform);
  // The same, with the local scale set just before the object is activated.
  engine::GameObject* GetGameObjectById(PoolID poolId, const engine::Vector3& position,
                                        const engine::Quaternion& rotation,
                                        const engine::Vector3& targetScale);
  // Hands out an object at a position with a local scale; when `parentInfo` is given the
  // object moves under its parent and takes its local position, standing where it stands.
  // Then the object's particle effects start.
  engine::GameObject* GetParticleById(PoolID poolId, const engine::Vector3& position,
                                      const engine::Vector3& targetScale,
                                      engine::GameObject* parentInfo);
  // The same at a transform's world position, scale one (or `targetScale`), no parent.
  engine::GameObject* GetParticleById(PoolID poolId, const engine::Transform* referance);
  engine::GameObject* GetParticleById(PoolID poolId, const engine::Transform* referance,
                                      const engine::Vector3& targetScale);

  // Queues the element's object in its pool (the return path of a deactivated object).
  void GoBackToPool(Pool::PoolElement* elementToGoBackToPool);
  // Moves an object back under the pool parent and queues it in its own pool, without
  // deactivating it: an object still active is not queued (its deactivation returns it when
  // its pool takes objects back that way).
  void GoBackToPool(engine::GameObject* poolObject);
  // Deactivates an object and queues it in its own pool; a different `poolId` is logged.
  void GoBackToPool(PoolID poolId, engine::GameObject* objectToAddPool);
  // Records an element moved under a parent other than the pool parent.
  void PoolElementParentChanged(Pool::PoolElement* parentChangedObject);
  // The level-end handler: moves recorded objects back under the pool parent, then
  // deactivates every active pooled object under it.
  void ResetPool(const engine::EventArgsPtr& args);
  // Logs "element Destroyed : " and the element.
  void OnPoolElementDestroyed(Pool::PoolElement* destroyedPoolElement);
  // Hands out an object of testPoolId (an editor test control).
  engine::GameObject* GetTestGameObject();

  // How many live objects wait in a pool's queue, and which, in the order they come out.
  int QueuedCount(PoolID poolId) const;
  std::vector<engine::GameObject*> Queued(PoolID poolId) const;
  // The elements moved away from the pool parent since the last reset, in order.
  std::vector<Pool::PoolElement*> ParentsChanged() const;

  engine::Handle<Pool::ScriptablePooling> poolingData;  // the declarations
  engine::Handle<engine::GameObject> poolParent;        // where pooled objects live
  PoolID testPoolId = PoolID::Currency;                 // the pool of GetTestGameObject

 private:
  using Queue = std::deque<engine::Handle<engine::GameObject>>;

  // Takes the head's first live object, or grows the pool by one; nullptr when it cannot.
  engine::GameObject* TakeOrGrow(PoolID poolId, const engine::Vector3& position,
                                 const engine::Quaternion& rotation);
  // The declaration a pool grows from: the one named after its member, else the one at its
  // index (logged), else nullptr (logged).
  const Pool::PoolObject* DeclarationFor(PoolID poolId) const;
  // A new instance of a declaration's template taken into a pool; nullptr (logged) when the
  // template is missing or cannot be built.
  engine::GameObject* MakeObject(const Pool::PoolObject& declaration, PoolID poolId,
                                 const engine::Vector3* position,
                                 const engine::Quaternion* rotation);
  // Appends an inactive object to its own pool's queue unless it is already queued; `caller`
  // names the return in the log line when the object cannot be queued.
  void Enqueue(engine::GameObject* object, const char* caller);
  // Whether a queue entry can be handed out: alive, queued and inactive.
  bool Waiting(const engine::Handle<engine::GameObject>& entry) const;
  // Starts every particle effect of an object.
  static void PlayParticles(engine::GameObject* object);

  std::vector<engine::Handle<Pool::PoolElement>> parentsChangedPoolObjects;
  std::map<PoolID, Queue> objectPools;
  // The ids of every object in a queue: one look-up tells whether an object waits anywhere,
  // so filling a pool of n objects takes n steps, not n * n.
  std::unordered_set<engine::ObjectId> queued_;
  bool initialized_ = false;
};

}  // namespace Vandrel::Managers
