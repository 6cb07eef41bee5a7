#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/physics/ColliderProxy.h"

namespace engine {

struct BodyProxy;

// The Bullet side of one physics world: broadphase, dispatcher and dynamics world, with the
// filtering that keeps colliders from pairing with each other (they only meet rigid bodies,
// and queries walk the broadphase themselves).
class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Colliders join and leave; a changed trigger flag needs a leave and a join.
  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  // Rigid bodies join and leave the simulation.
  void AddBody(btRigidBody& body);
  void RemoveBody(btRigidBody& body);
  // Refreshes the broadphase box of a moved or reshaped collider when its solid has left the
  // box the broadphase holds, giving it a new box with slack all round and more ahead of its
  // last move. Queries take the broadphase's boxes only as candidates and test the solids
  // themselves, so the slack changes no result.
  void UpdateBounds(ColliderProxy& proxy);
  // Runs the rigid-body simulation for dt seconds.
  void Simulate(float dt);
  // Whether two colliders' solids overlap or touch.
  bool Touching(ColliderProxy& a, ColliderProxy& b);
  // Sweeps a shape along a straight path against solid colliders other than `self`, taking
  // only surfaces the motion runs into. Returns the first such hit's fraction and normal.
  bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             const btCollisionObject* self, float& fraction, Vector3& normal) const;

  // Calls visit(ColliderProxy&) for every collider whose broadphase box the ray segment
  // crosses (direction of unit length).
  template <class Visit>
  void VisitRay(const Vector3& origin, const Vector3& direction, float length, Visit&& visit);
  // Calls visit(ColliderProxy&) for every collider whose broadphase box overlaps the box.
  template <class Visit>
  void VisitBox(const btVector3& min, const btVector3& max, Visit&& visit);

  // The Bullet world itself.
  btDiscreteDynamicsWorld& world() { return *world_; }

 private:
  class Filter;
  class Dispatcher;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<Filter> filter_;
};

namespace detail {

// Hands the collider behind a broadphase proxy, if it is one of ours, to `visit`.
template <class Visit>
bool VisitProxy(Visit& visit, const btBroadphaseProxy* proxy) {
  if (ColliderProxy* found = ColliderProxy::OfEntry(proxy)) visit(*found);
  return true;
}

template <class Visit>
struct ProxyRayVisitor : btBroadphaseRayCallback {
  explicit ProxyRayVisitor(Visit& visit) : visit(visit) {}
  bool process(const btBroadphaseProxy* proxy) override { return VisitProxy(visit, proxy); }
  Visit& visit;
};

template <class Visit>
struct ProxyBoxVisitor : btBroadphaseAabbCallback {
  explicit ProxyBoxVisitor(Visit& visit) : visit(visit) {}
  bool process(const btBroadphaseProxy* proxy) override { return VisitProxy(visit, proxy); }
  Visit& visit;
};

}  // namespace detail

template <class Visit>
void BulletScene::VisitRay(const Vector3& origin, const Vector3& direction, float length,
                           Visit&& visit) {
  detail::ProxyRayVisitor<Visit> callback(visit);
  for (int i = 0; i < 3; ++i) {
    const btScalar d = direction[i];
    callback.m_rayDirectionInverse[i] = d == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d;
    callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
  }
  callback.m_lambda_max = length;
  const btVector3 from(origin.x, origin.y, origin.z);
  const btVector3 to = from + btVector3(direction.x, direction.y, direction.z) * length;
  broadphase_->rayTest(from, to, callback);
}

template <class Visit>
void BulletScene::VisitBox(const btVector3& min, const btVector3& max, Visit&& visit) {
  detail::ProxyBoxVisitor<Visit> callback(visit);
  broadphase_->aabbTest(min, max, callback);
}

}  // namespace engine
