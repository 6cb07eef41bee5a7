/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and a new parent
 * tells Rigidbody that attachments have changed.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// proxy_ is left null, so the copy does not point at the other collider's place in the world.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
  Transform* placement = transform();
  if (!placement) return Bounds();
  ColliderShape shape = Shape(placement->lossyScale());
  Bounds box;
  // Scale reaches the centre through TransformPoint and the extents through Shape, so only the
  // rotation is still to be applied to them.
  box.center = placement->TransformPoint(center);
  box.extents = shape.WorldExtents(placement->rotation());
  return box;
}

void Collider::OnEnable() {
  gameObject()->world().Service<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnTransformParentChanged() {
  Rigidbody::AttachmentsChanged();
}

void Collider::OnDisable() {
  if (proxy_) gameObject()->world().Service<PhysicsWorld>().RemoveCollider(*this);
}

}  // namespace engine
