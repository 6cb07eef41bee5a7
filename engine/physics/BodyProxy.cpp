/*
 * Ties a rigid body to its Bullet object and finds the proxy again from Bullet's side.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/physics/ColliderProxy.h"

namespace engine {

BodyProxy::BodyProxy(Rigidbody& owner) : body(&owner) {}

BodyProxy::~BodyProxy() = default;

BodyProxy* BodyProxy::Of(const btCollisionObject* object) {
  // The user index must be checked before the cast, because the user pointer is untyped.
  if (!object || object->getUserIndex() != kBodyProxy) return nullptr;
  return static_cast<BodyProxy*>(object->getUserPointer());
}

}  // namespace engine
