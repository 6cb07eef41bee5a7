#pragma once

namespace engine {

// Registers the physics components for content: Collider (the base: isTrigger, center),
// BoxCollider, SphereCollider, CapsuleCollider, Rigidbody and CharacterController, and the
// ForceMode enum for content that names a push. Called by EngineTypes::Register.
class PhysicsTypes {
 public:
  // Registers everything (again: registration may run more than once).
  static void Register();
};

}  // namespace engine
