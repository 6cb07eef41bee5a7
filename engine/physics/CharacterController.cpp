/*
 * Passes a character's move on to the PhysicsWorld service and keeps the touch flags and velocity
 * it led to.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return CollisionFlags::None;
  const Vector3 before = transform()->position();
  flags_ = gameObject()->world().Service<PhysicsWorld>().MoveCharacter(*this, motion);
  const float dt = Time::deltaTime();
  // Taken from where the transform ended up, so a blocked move yields less than motion / dt; a
  // zero delta time yields zero rather than a division by zero.
  velocity_ = dt > 0 ? (transform()->position() - before) / dt : Vector3::zero();
  return flags_;
}

ColliderShape CharacterController::Shape(const Vector3& scale) const {
  return CapsuleCollider::CapsuleShape(radius, height, 1, scale);
}

}  // namespace engine
