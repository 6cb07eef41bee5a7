#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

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
  copy->transform()->SetPosition({0, 0, 2});
  world.Step(kStep);
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.gameObject(), copy);
  world.DestroyImmediate(copy);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.gameObject(), original->gameObject()) << "the original kept its own place";
}

TEST(ColliderTest, AttachedRigidbodyIsTheNearestAncestorsBody) {
  World world;
  BoxCollider* hull = MakeBox(world, "Ferry", Vector3::zero());
  auto* body = hull->gameObject()->AddComponent<Rigidbody>();
  BoxCollider* gate = MakeBox(world, "Gate", Vector3::zero());
  gate->transform()->SetParent(hull->transform());
  BoxCollider* buoy = MakeBox(world, "Buoy", Vector3::zero());
  EXPECT_EQ(hull->attachedRigidbody(), body);
  EXPECT_EQ(gate->attachedRigidbody(), body);
  EXPECT_EQ(buoy->attachedRigidbody(), nullptr);
}

TEST(ColliderTest, LoaderObjectsJoinOnlyWhenAwakened) {
  World world;
  GameObject* object = world.CreateObject("Deck", nullptr, false);
  object->AddComponent<BoxCollider>();
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 0);
  world.Awaken(object);
  EXPECT_EQ(world.Service<PhysicsWorld>().colliderCount(), 1);
}

}  // namespace
}  // namespace engine
