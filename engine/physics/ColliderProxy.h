#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a Bullet collision object in the physics world stands for (its user index).
enum ProxyKind : int { kColliderProxy = 1, kBodyProxy = 2 };

// Broadphase groups of the physics world: colliders pair only with rigid bodies; triggers
// pair with nothing.
inline constexpr int kSolidGroup = 1 << 0;
inline constexpr int kTriggerGroup = 1 << 1;
inline constexpr int kBodyGroup = 1 << 2;

// One enabled collider inside the physics world: its Bullet object (which it is) and the
// placement and solid it was last synced to, which raycasts and the trigger search read
// directly. The fields every fixed step reads for every collider come first, right after
// the Bullet object's own, so a collider that did not change costs few cache lines.
struct ColliderProxy : btCollisionObject {
  explicit ColliderProxy(Collider& owner);
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  // The proxy behind a Bullet object, or nullptr for an object of another kind.
  static ColliderProxy* Of(const btCollisionObject* object);
  // The proxy behind a broadphase entry, or nullptr for an entry of another kind. It reads
  // the entry only: colliders are told apart from rigid bodies by their broadphase group.
  static ColliderProxy* OfEntry(const btBroadphaseProxy* entry);
  // A Bullet shape for a collider solid.
  static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& solid);

  // Remakes the Bullet shape for a new solid.
  void Reshape(const ColliderShape& solid);
  // Places the solid's centre in the world.
  void Place(const Vector3& worldCenter, const Quaternion& worldRotation);
  // The world box around the Bullet shape as placed now, as Bullet's own shape gives it.
  void WorldBox(btVector3& min, btVector3& max) const;
  // A world ray against the synced solid: distance and world normal of the entry point.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal) const;

  // Read by the trigger search for every candidate.
  // The world box around the solid as last placed, with Bullet's room for contacts.
  btVector3 solidMin, solidMax;
  GameObject* owner;              // the collider's object, for its life
  ObjectId id;                    // the collider's id
  Rigidbody* body = nullptr;      // its attached rigid body, found at bodyVersion
  std::uint64_t bodyVersion = 0;  // Rigidbody::attachmentsVersion() then (0: not yet)
  bool trigger = false;
  bool inWorld = false;
  bool carried = false;  // moves with a simulated rigid body, which must not collide with it
  int index = -1;        // place in the physics world's list

  // Read by the fixed step's sync for every collider.
  Collider* collider;                                                 // the collider it stands for
  Transform* placement;                                               // that collider's transform
  std::uint64_t version = std::numeric_limits<std::uint64_t>::max();  // transform version
  Vector3 scale = Vector3::one();  // its object's world scale at the last sync
  Vector3 center;                  // the collider's local centre at the last sync
  ColliderShape shape;             // the solid as of the last sync

  Vector3 position;                               // world centre of the solid
  Quaternion rotation;                            // world rotation of the solid
  std::unique_ptr<btCollisionShape> bulletShape;  // the Bullet object's shape
  // A box shape's half size within its margin, and that margin, as the shape holds them: its
  // world box needs no visit to the shape.
  btVector3 boxHalfExtents;
  btScalar boxMargin = 0;
  // The box the broadphase holds for it: the solid's box with some slack, so a collider
  // that moves a little (a deck cell under a sailing ferry) mostly keeps its broadphase box.
  btVector3 boundsMin, boundsMax;
  bool bounded = false;  // false until a sync has set that box since the object joined
};

}  // namespace engine
