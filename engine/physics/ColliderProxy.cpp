/*
 * Keeps a collider's solid in two forms: a Bullet shape for the simulation and a ColliderShape for
 * exact raycasts. Reshape replaces both together and Place sets the pose for both, so the two
 * agree as long as changes go through these methods. WorldBox and Raycast then read that stored
 * state, not the collider component.
 */
#include "engine/physics/ColliderProxy.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr btScalar kBoxMargin = 0.04f;

}  // namespace

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape(const ColliderShape& solid) {
  switch (solid.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 h = solid.halfExtents;
      auto box = std::make_unique<btBoxShape>(ToBullet(h));
      // The margin is at most half the thinnest half extent, so a thin box keeps a core inside it:
      // a half extent of 0.02 gets a margin of 0.01, one of 0.5 gets the full 0.04.
      box->setMargin(std::min<btScalar>(kBoxMargin, std::min({h.x, h.y, h.z}) * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(solid.radius);
    case ColliderShape::Kind::Capsule: {
      // Bullet takes the whole distance between the end-sphere centres, the solid stores half of
      // it. The plain btCapsuleShape lies along y.
      const btScalar length = solid.halfSegment * 2;
      if (solid.axis == 0) return std::make_unique<btCapsuleShapeX>(solid.radius, length);
      if (solid.axis == 2) return std::make_unique<btCapsuleShapeZ>(solid.radius, length);
      return std::make_unique<btCapsuleShape>(solid.radius, length);
    }
  }
  return std::make_unique<btSphereShape>(0);
}

ColliderProxy::ColliderProxy(Collider& owner)
    : owner(owner.gameObject()), id(owner.id()), collider(&owner), placement(owner.transform()) {
  // Of checks this index before it casts, so it must be set on each proxy.
  setUserIndex(kColliderProxy);
  setUserPointer(this);
}

ColliderProxy* ColliderProxy::Of(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kColliderProxy) return nullptr;
  return static_cast<ColliderProxy*>(const_cast<btCollisionObject*>(object));
}

ColliderProxy* ColliderProxy::OfEntry(const btBroadphaseProxy* entry) {
  if (!(entry->m_collisionFilterGroup & (kSolidGroup | kTriggerGroup))) return nullptr;
  // The entry holds an untyped pointer to the btCollisionObject, so the cast goes through that
  // base before going down to the proxy.
  return static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(entry->m_clientObject));
}

void ColliderProxy::Reshape(const ColliderShape& solid) {
  shape = solid;
  bulletShape = MakeShape(solid);
  // The Bullet object holds only a raw pointer; bulletShape owns the shape and has just freed the
  // old one, so the pointer must be replaced here.
  setCollisionShape(bulletShape.get());
  if (solid.kind == ColliderShape::Kind::Box) {
    const auto& box = static_cast<const btBoxShape&>(*bulletShape);
    boxHalfExtents = box.getHalfExtentsWithoutMargin();
    boxMargin = box.getMargin();
  }
}

void ColliderProxy::WorldBox(btVector3& min, btVector3& max) const {
  if (shape.kind != ColliderShape::Kind::Box)
    return bulletShape->getAabb(getWorldTransform(), min, max);
  // What btBoxShape::getAabb does.
  btTransformAabb(boxHalfExtents, boxMargin, getWorldTransform(), min, max);
}

void ColliderProxy::Place(const Vector3& worldCenter, const Quaternion& worldRotation) {
  position = worldCenter;
  rotation = worldRotation;
  setWorldTransform(ToBullet(worldCenter, worldRotation));
}

bool ColliderProxy::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance, Vector3& normal) const {
  // Turning the ray into the solid's frame keeps lengths, so the distance holds in the world as it
  // is and only the normal is turned back.
  const Quaternion inverse = Quaternion::Inverse(rotation);
  Vector3 localNormal;
  if (!shape.Raycast(inverse * (origin - position), inverse * direction, maxDistance, distance,
                     localNormal)) {
    return false;
  }
  normal = rotation * localNormal;
  return true;
}

}  // namespace engine
