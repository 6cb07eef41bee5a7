#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Transform;

// What a Bullet collision object in the physics world stands for (its user index).
enum ProxyKind : int { kColliderProxy = 1, kBodyProxy = 2 };

// One enabled collider inside the physics world: its Bullet object and the placement and
// solid it was last synced to, which raycasts read directly.
struct ColliderProxy {
  explicit ColliderProxy(Collider& owner);
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  // The proxy behind a Bullet object, or nullptr for an object of another kind.
  static ColliderProxy* Of(const btCollisionObject* object);
  // A Bullet shape for a collider solid.
  static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& solid);

  // Remakes the Bullet shape for a new solid.
  void Reshape(const ColliderShape& solid);
  // Places the solid's centre in the world.
  void Place(const Vector3& worldCenter, const Quaternion& worldRotation);
  // A world ray against the synced solid: distance and world normal of the entry point.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal) const;

  Collider* collider;                             // the collider it stands for
  Transform* placement;                           // that collider's transform, for its life
  btCollisionObject object;                       // its object in the Bullet world
  std::unique_ptr<btCollisionShape> bulletShape;  // that object's shape
  ColliderShape shape;                            // the solid as of the last sync
  Vector3 center;                                 // the collider's local centre at the last sync
  Vector3 scale = Vector3::one();                 // its object's world scale at the last sync
  Vector3 position;                               // world centre of the solid
  Quaternion rotation;                            // world rotation of the solid
  std::uint64_t version = std::numeric_limits<std::uint64_t>::max();  // transform version
  bool trigger = false;
  bool carried = false;  // moves with a simulated rigid body, which must not collide with it
  bool inWorld = false;
  // The box the broadphase holds for it: the solid's box with some slack, so a collider
  // that moves a little (a deck cell under a sailing ferry) mostly keeps its broadphase box.
  btVector3 boundsMin, boundsMax;
  bool bounded = false;  // false until a sync has set that box since the object joined
  // The world box around the solid as last placed, with Bullet's room for contacts.
  btVector3 solidMin, solidMax;
  int index = -1;  // place in the physics world's list
};

}  // namespace engine
