/*
 * Describes the physics components and the ForceMode enum to the type registry by string name,
 * giving the base type of each component and its named fields. Collider is registered ahead of the
 * types that name it as their base, and those list just the fields they add.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// The strings are the names content uses, so they must stay the same when a C++ member is renamed.
void RegisterPhysicsTypes() {
  RegisterEnum<ForceMode>("ForceMode")
      .Value("Force", ForceMode::Force)
      .Value("Acceleration", ForceMode::Acceleration)
      .Value("Impulse", ForceMode::Impulse)
      .Value("VelocityChange", ForceMode::VelocityChange);
  RegisterType<Collider, Component>("Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center);
  RegisterType<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
  RegisterType<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
  RegisterType<CapsuleCollider, Collider>("CapsuleCollider")
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  RegisterType<CharacterController, Collider>("CharacterController")
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("skinWidth", &CharacterController::skinWidth);
  // Based on Component, not Collider. Velocities are not registered here; a changed mass makes
  // PhysicsWorld rebuild its Bullet body.
  RegisterType<Rigidbody, Component>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic);
}

}  // namespace engine
