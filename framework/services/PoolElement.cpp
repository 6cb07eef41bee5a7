/*
 * Turns engine callbacks on a pooled object into calls on its pool: deactivation queues the object
 * again, and a move to another parent is reported. Both do nothing until Join has set the pool.
 */
#include "framework/services/PoolElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/services/PoolingManager.h"

namespace Vandrel::Managers::Pool {

void PoolElement::OnDisable() {
  if (isApplicationQuitting || !goBackOnDisable) return;
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  GoBackToPool();
}

void PoolElement::OnApplicationQuit() {
  isApplicationQuitting = true;
}

void PoolElement::OnTransformParentChanged() {
  PoolingManager* owner = pool();
  if (!owner) return;
  engine::Transform* parent = transform()->parent();
  engine::GameObject* home = owner->poolParent.get();
  // An object moved to the scene root has no parent and is reported as well.
  if (!parent || parent->gameObject() != home) owner->PoolElementParentChanged(this);
}

void PoolElement::GoBackToPool() {
  if (PoolingManager* owner = pool()) owner->GoBackToPool(this);
}

void PoolElement::Deactivator() {
  gameObject()->SetActive(false);
}

void PoolElement::Initialize(bool gBackOnDisable, PoolID id) {
  goBackOnDisable = gBackOnDisable;
  poolId = id;
}

void PoolElement::Join(PoolingManager* owner, PoolID id, bool backOnDisable) {
  // Only Join sets the pool; the public Initialize leaves it as it was.
  pool_ = owner;
  Initialize(backOnDisable, id);
}

}  // namespace Vandrel::Managers::Pool
