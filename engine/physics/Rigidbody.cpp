/*
 * Gathers velocity and force changes for the physics world, and registers the body there while it
 * is enabled. Instant changes go straight into the velocity and raise velocitySet_, while
 * continuous ones add up in pendingForce_. Making, copying or destroying a body also raises a
 * version number shared by all bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::uint64_t g_attachmentsVersion = 1;

}  // namespace

std::uint64_t Rigidbody::attachmentsVersion() {
  return g_attachmentsVersion;
}

void Rigidbody::AttachmentsChanged() {
  ++g_attachmentsVersion;
}

Rigidbody::Rigidbody() {
  AttachmentsChanged();
}

// The proxy and the pending force are not copied. velocitySet_ starts true, so the copied
// velocities count as newly set.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      velocitySet_(true) {
  AttachmentsChanged();
}

Rigidbody::~Rigidbody() {
  AttachmentsChanged();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  angularVelocity_ = angularVelocity;
  velocitySet_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Keeps the Impulse division finite when mass is zero or negative.
  const float bodyMass = std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      // Stored as a force: 3 on a mass of 2 queues 6.
      pendingForce_ += force * bodyMass;
      break;
    case ForceMode::Impulse:
      SetVelocity(velocity_ + force / bodyMass);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(velocity_ + force);
      break;
  }
}

void Rigidbody::OnEnable() {
  gameObject()->world().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (proxy_) gameObject()->world().Service<PhysicsWorld>().RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  AttachmentsChanged();
}

}  // namespace engine
