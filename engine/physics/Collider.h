#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

// Base of the box, sphere and capsule colliders: a solid in its object's local space that
// follows the object's transform, scale included. Raycasts hit it and trigger volumes
// notice it while it is enabled on an active object; a trigger collider blocks nothing and
// is hit only by raycasts that ask for triggers, it reports what enters and leaves it.
// Field changes take effect at the next fixed step (or Physics::SyncTransforms); moves of
// its transform at the start of the next frame (see PhysicsWorld).
class Collider : public Component {
 public:
  Collider() = default;
  // A copy starts outside the physics world; it joins it when it is enabled.
  Collider(const Collider& other);
  ~Collider() override;

  // Reports overlaps as trigger enter and exit calls instead of being solid.
  bool isTrigger = false;
  // Centre of the shape in the object's local space.
  Vector3 center;

  // The rigid body on this object or its nearest ancestor that has one, or nullptr.
  Rigidbody* attachedRigidbody() const;
  // The world box around the collider as it is placed now.
  Bounds bounds() const;
  // The collider's solid with the given world scale of its object applied.
  virtual ColliderShape Shape(const Vector3& scale) const = 0;

  // Joins and leaves the physics world; colliders use these hooks themselves.
  void OnEnable() final;
  void OnDisable() final;
  // A new parent may bring another attached rigid body.
  void OnTransformParentChanged() final;

 private:
  friend class PhysicsWorld;
  ColliderProxy* proxy_ = nullptr;  // this collider's place in the physics world
};

}  // namespace engine
