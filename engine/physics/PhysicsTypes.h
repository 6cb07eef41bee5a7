#pragma once

namespace engine {

// Registers the physics components for content: Collider (the base: isTrigger, center),
// BoxCollider, SphereCollider, CapsuleCollider, Rigidbody and CharacterController, and the
// ForceMode enum for content that names a push.
void RegisterPhysicsTypes();

}  // namespace engine
