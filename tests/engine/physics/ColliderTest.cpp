/*
 * Checks how colliders place themselves, join and leave the physics world, and find the body they
 * belong to. The tests build objects in a World of their own with MakeBox and read the result
 * through bounds, the collider count of the PhysicsWorld service, or a raycast. One test drives a
 * ColliderProxy by hand, reshaping and placing it the way a sync would, and holds its box against
 * Bullet's answer.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The centre offset (0, 1, 0) doubles to (0, 2, 0), a turn about y leaves it alone, and adding the
// position gives (1, 4, 3). The half size (1, 0.5, 2) doubles to (2, 1, 4) before the turn swaps x
// and z.
TEST(ColliderTest, BoundsFollowScaleAndRotation) {
  World world;
  BoxCollider* box = MakeBox(world, "Box", {1, 2, 3}, {2, 1, 4});
  box->center = Vector3(0, 1, 0);
  box->transform()->SetLocalScale({2, 2, 2});
  box->transform()->SetEulerAngles({0, 90, 0});
  const Bounds bounds = box->bounds();
  EXPECT_LT((bounds.center - Vector3(1, 4, 3)).magnitude(), 1e-4f);
  EXPECT_LT((bounds.extents - Vector3(4, 1, 2)).magnitude(), 1e-4f) << "x and z swap at 90°";
}

TEST(ColliderTest, ACloneJoinsThePhysicsWorldOnItsOwn) {
  World world;
  BoxCollider* original = MakeBox(world, "Car", {0, 0, 5});
  GameObject* copy = world.Clone(*original->gameObject());
  // The copy starts where the original stands, so it is moved nearer to the ray's origin;
  // otherwise the ray could not tell the two apart.
  copy->transform()->SetPosition({0, 0, 2});
  world.Step(kStep);
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.gameObject(), copy);
  // No step follows, so the destroyed copy must leave the queries at once.
  world.DestroyImmediate(copy);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.gameObject(), original->gameObject()) << "the original kept its own place";
}

TEST(ColliderTest, AttachedRigidbodyIsTheNearestAncestorsBody) {
  World world;
  BoxCollider* hull = MakeBox(world, "Ferry", Vector3::zero());
  auto* body = hull->gameObject()->AddComponent<Rigidbody>();
  BoxCollider* gate = MakeBox(world, "Gate", Vector3::zero());
  // The gate has no body of its own and finds the hull's by way of its parent, while the buoy has
  // no body above it and gets null.
  gate->transform()->SetParent(hull->transform());
  BoxCollider* buoy = MakeBox(world, "Buoy", Vector3::zero());
  EXPECT_EQ(hull->attachedRigidbody(), body);
  EXPECT_EQ(gate->attachedRigidbody(), body);
  EXPECT_EQ(buoy->attachedRigidbody(), nullptr);
}

// The world box a sync works out for a collider is bit for bit the one its Bullet shape
// gives, for boxes (worked out without the shape) as for the other solids: thin boxes with a
// smaller margin, turned boxes, spheres and capsules.
TEST(ColliderProxyTest, WorldBoxIsTheBulletShapesOwn) {
  World world;
  BoxCollider* owner = MakeBox(world, "Box", Vector3::zero());
  ColliderProxy proxy(*owner);
  const ColliderShape solids[] = {
      ColliderShape::Box({0.5f, 0.5f, 0.5f}),  ColliderShape::Box({2.3f, 0.05f, 1.7f}),
      ColliderShape::Box({0.01f, 3.0f, 0.2f}), ColliderShape::Sphere(0.7f),
      ColliderShape::Capsule(0.4f, 1.1f, 2),
  };
  const Vector3 turns[] = {{0, 0, 0}, {0, 37, 0}, {12.5f, -71, 33}, {90, 45, 180}};
  for (const ColliderShape& solid : solids) {
    proxy.Reshape(solid);
    for (const Vector3& turn : turns) {
      proxy.Place(Vector3(13.25f, -0.5f, 7.1f), Quaternion::Euler(turn));
      btVector3 min, max, bulletMin, bulletMax;
      proxy.WorldBox(min, max);
      proxy.bulletShape->getAabb(proxy.getWorldTransform(), bulletMin, bulletMax);
      for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // The comparison is exact on purpose: a tolerance would let a box worked out by a slightly
        // different order of float operations pass.
        EXPECT_EQ(min[axis], bulletMin[axis]);
        EXPECT_EQ(max[axis], bulletMax[axis]);
      }
    }
  }
}

TEST(ColliderTest, LoaderObjectsJoinOnlyWhenAwakened) {
  World world;
  // The last argument holds back awakening, so adding the collider must not register it yet.
  GameObject* object = world.CreateObject("Deck", nullptr, false);
  object->AddComponent<BoxCollider>();
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 0);
  world.Awaken(object);
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 1);
}

}  // namespace
}  // namespace engine
