#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldService.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletScene;
class Collider;
class Rigidbody;
class Transform;
class TriggerTracker;
class World;
struct BodyProxy;
struct ColliderProxy;

// The physics of one world, on Bullet. Enabled colliders and rigid bodies join it by
// themselves. Every fixed step (the FixedStep phase) it brings colliders up to date with
// their transforms and fields, simulates the rigid bodies, then finds trigger overlaps and
// sends the enter and exit calls. Raycasts and character moves see the colliders as of the
// last step (or the last SyncTransforms), plus whatever joined since.
class PhysicsWorld : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // Colliders and rigid bodies join when enabled and leave when disabled or destroyed.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);

  // Brings every collider up to date with its transform and fields now.
  void SyncTransforms();
  // One fixed step of dt seconds: sync, rigid bodies, trigger calls.
  void FixedStep(float dt);

  // The nearest solid collider on the layers of `layerMask` along a ray, skipping any that
  // contains the ray's origin. False when nothing is hit.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               RaycastHit& hit);
  // Every such collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance, int layerMask);
  // Moves a character controller's object by a displacement, sliding along solid colliders.
  CollisionFlags MoveCharacter(CharacterController& controller, const Vector3& motion);

  // Pull of gravity on rigid bodies, world units per second squared.
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
  // Colliders in the world now.
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  // Trigger overlaps as of the last fixed step.
  int triggerPairCount() const;

 private:
  void Sync(ColliderProxy& proxy);
  bool RefreshSolid(ColliderProxy& proxy);
  void Place(ColliderProxy& proxy, Transform& placement);
  void StepBodies(float dt);
  bool PrepareBody(BodyProxy& proxy);
  void BuildBody(BodyProxy& proxy);
  void ReleaseBody(BodyProxy& proxy);
  void WriteBack(BodyProxy& proxy);
  void MarkCarried();
  void FindTriggerOverlaps();
  Vector3 Slide(ColliderProxy& proxy, const Vector3& motion, float skin,
                CollisionFlags& flags) const;
  bool Overlapping(ColliderProxy& a, ColliderProxy& b);
  static bool SameBody(const Collider& a, const Collider& b);
  template <class Visit>
  void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               Visit&& visit);

  World& world_;
  FrameHook hook_;
  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<TriggerTracker> triggers_;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  Vector3 gravity_ = Vector3(0, -9.81f, 0);
  std::uint64_t epoch_ = 0;         // grows whenever colliders or bodies join, leave or change
  std::uint64_t carriedEpoch_ = 0;  // epoch the `carried` marks were computed for
  bool carriedStale_ = true;        // a body turned kinematic or back since then
};

}  // namespace engine
