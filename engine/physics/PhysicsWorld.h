#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldService.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/QueryTriggerInteraction.h"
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
// sends the enter and exit calls.
//
// Colliders moved by their transform: colliders also follow their transforms once at the
// start of every frame, before the pointer's input, whether or not the frame has a fixed
// step. So a raycast sees a collider where its transform was when the frame began: a move
// made during a frame is seen by queries from the next frame on (or at once after
// SyncTransforms), and the pointer's press in a frame hits what the player saw drawn in the
// last one. A collider that joins (is enabled) is placed at once. A character move starts
// from where its own transform is now.
//
// Trigger calls follow the rules written at TriggerTracker: they reach the collider's own
// object and the object of its attached rigid body, and a receiver hears one enter and one
// exit per body however many of its colliders overlap. A trigger meets solids and other
// triggers; two colliders of one object, or of one rigid body, never meet.
//
// Raycasts hit solid colliders on the mask's layers, and trigger colliders only when the
// query asks (QueryTriggerInteraction::Collide); a collider that contains the ray's origin
// is never hit.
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
  // The frame-start sync: the colliders whose transforms have moved since they were synced
  // take up the move. It reads no collider fields (changes of them wait for the next fixed
  // step or SyncTransforms), except for a collider whose world scale changed: its solid is
  // derived again from its fields as they are then.
  void SyncMoved();
  // One fixed step of dt seconds: sync, rigid bodies, trigger calls.
  void FixedStep(float dt);

  // The nearest collider on the layers of `layerMask` along a ray (solid ones, and triggers
  // when asked), skipping any that contains the ray's origin. False when nothing is hit.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every such collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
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
  void Sync(ColliderProxy& proxy, bool mayHaveMoved = true);
  bool RefreshSolid(ColliderProxy& proxy);
  void Follow(ColliderProxy& proxy);
  void Place(ColliderProxy& proxy, Transform& placement, const Vector3& center);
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
  static bool SameBody(ColliderProxy& a, ColliderProxy& b);
  static Rigidbody* BodyOf(ColliderProxy& proxy);
  template <class Visit>
  void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, Visit&& visit);

  World& world_;
  FrameHook hook_;
  FrameHook frameHook_;
  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<TriggerTracker> triggers_;
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  // Each collider's transform and the version it was synced at, in the order of colliders_
  // and side by side, so the frame-start sync finds the few moved ones among many still ones
  // without visiting their proxies and colliders.
  struct Placed {
    const Transform* transform;
    std::uint64_t version;
  };
  std::vector<Placed> placed_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  Vector3 gravity_ = Vector3(0, -9.81f, 0);
  std::uint64_t syncedVersion_ = 0;  // newest transform version as of the last full sync
  std::uint64_t epoch_ = 0;          // grows whenever colliders or bodies join, leave or change
  std::uint64_t carriedEpoch_ = 0;   // epoch the `carried` marks were computed for
  bool carriedStale_ = true;         // a body turned kinematic or back since then
};

}  // namespace engine
