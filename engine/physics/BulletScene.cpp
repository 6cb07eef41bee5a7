#include "engine/physics/BulletScene.h"

#include <algorithm>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Room, in world units, a moving collider's broadphase box leaves around its solid: about
// five frames of a ferry at full speed.
constexpr btScalar kBoundsSlack = 0.5f;
// A collider that keeps moving gets room ahead of it for this many more syncs of its last
// move, up to kMostLead world units on each axis (so a jump across the map stays small).
constexpr btScalar kLeadSyncs = 16.0f;
constexpr btScalar kMostLead = 2.0f;

// Whether a simulated body and another object may collide.
bool BodyMayTouch(const btCollisionObject* other) {
  if (const ColliderProxy* collider = ColliderProxy::Of(other)) {
    return !collider->trigger && !collider->carried;
  }
  return BodyProxy::Of(other) != nullptr;
}

bool MayCollide(const btCollisionObject* a, const btCollisionObject* b) {
  if (BodyProxy::Of(a)) return BodyMayTouch(b);
  if (BodyProxy::Of(b)) return BodyMayTouch(a);
  return false;
}

// Reports whether any contact point shows the two solids touching or overlapping.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= 0) touching = true;
    return 0;
  }
  bool touching = false;
};

// The nearest solid collider a swept shape runs into, skipping its own collider, triggers
// and surfaces it only slides along or moves away from.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btTransform& from, const btTransform& to, const btCollisionObject* self)
      : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()),
        self(self),
        motion((to.getOrigin() - from.getOrigin()).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ColliderProxy* collider = ColliderProxy::Of(object);
    return object != self && collider && !collider->trigger;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(motion) > -1e-4f) return m_closestHitFraction;
    result.m_hitNormalLocal = normal;
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }

  const btCollisionObject* self;
  btVector3 motion;
};

}  // namespace

class BulletScene::Filter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                        (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    return groups && MayCollide(static_cast<btCollisionObject*>(a->m_clientObject),
                                static_cast<btCollisionObject*>(b->m_clientObject));
  }
};

class BulletScene::Dispatcher : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* configuration)
      : btCollisionDispatcher(configuration) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return MayCollide(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }
};

// Bullet's pools of contact manifolds and pair algorithms, sized for a level of a few hundred
// colliders of which few touch at once (the library's 4,096 of each hold 4 MB from the start);
// past them Bullet takes what it needs from the heap.
namespace {
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}
}  // namespace

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      filter_(std::make_unique<Filter>()) {
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setForceUpdateAllAabbs(false);
  // Moving a collider should not search for new pairs at once: colliders only pair with
  // rigid bodies, and those pairs are found when the simulation runs.
  broadphase_->m_deferedcollide = true;
}

BulletScene::~BulletScene() {
  // Whatever is still listed belongs to its owner; only unlist it.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
  }
}

void BulletScene::Add(ColliderProxy& proxy) {
  btCollisionObject& object = proxy;
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.forceActivationState(DISABLE_SIMULATION);
  const int group = proxy.trigger ? kTriggerGroup : kSolidGroup;
  const int mask = proxy.trigger ? 0 : kBodyGroup;
  world_->addCollisionObject(&object, group, mask);
  proxy.inWorld = true;
  proxy.bounded = false;  // Bullet gave it its exact box
  proxy.solidMin = object.getBroadphaseHandle()->m_aabbMin;
  proxy.solidMax = object.getBroadphaseHandle()->m_aabbMax;
}

void BulletScene::Remove(ColliderProxy& proxy) {
  if (!proxy.inWorld) return;
  world_->removeCollisionObject(&proxy);
  proxy.inWorld = false;
}

void BulletScene::AddBody(btRigidBody& body) {
  world_->addRigidBody(&body, kBodyGroup, kSolidGroup | kBodyGroup);
}

void BulletScene::RemoveBody(btRigidBody& body) {
  world_->removeRigidBody(&body);
}

void BulletScene::UpdateBounds(ColliderProxy& proxy) {
  btCollisionObject& object = proxy;
  btVector3 min, max;
  proxy.WorldBox(min, max);
  // The room Bullet keeps for contacts about to form, as its own box update would.
  const btVector3 contact(gContactBreakingThreshold, gContactBreakingThreshold,
                          gContactBreakingThreshold);
  min -= contact;
  max += contact;
  const btVector3 drift = (min + max - proxy.solidMin - proxy.solidMax) * btScalar(0.5);
  proxy.solidMin = min;
  proxy.solidMax = max;
  const bool inside = proxy.bounded && proxy.boundsMin.x() <= min.x() &&
                      proxy.boundsMin.y() <= min.y() && proxy.boundsMin.z() <= min.z() &&
                      max.x() <= proxy.boundsMax.x() && max.y() <= proxy.boundsMax.y() &&
                      max.z() <= proxy.boundsMax.z();
  if (inside) return;
  const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
  proxy.boundsMin = min - slack;
  proxy.boundsMax = max + slack;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar lead = std::clamp(drift[axis] * kLeadSyncs, -kMostLead, kMostLead);
    if (lead < 0) {
      proxy.boundsMin[axis] += lead;
    } else {
      proxy.boundsMax[axis] += lead;
    }
  }
  proxy.bounded = true;
  broadphase_->setAabb(object.getBroadphaseHandle(), proxy.boundsMin, proxy.boundsMax,
                       dispatcher_.get());
}

void BulletScene::Simulate(float dt) {
  world_->stepSimulation(dt, 0);
}

bool BulletScene::Touching(ColliderProxy& a, ColliderProxy& b) {
  TouchCallback callback;
  world_->contactPairTest(&a, &b, callback);
  return callback.touching;
}

bool BulletScene::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                        const btCollisionObject* self, float& fraction, Vector3& normal) const {
  SweepCallback callback(from, to, self);
  world_->convexSweepTest(&shape, from, to, callback);
  if (!callback.hasHit()) return false;
  fraction = static_cast<float>(callback.m_closestHitFraction);
  normal = FromBullet(callback.m_hitNormalWorld);
  return true;
}

}  // namespace engine
