#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

struct BodyProxy;

// How AddForce applies its vector.
enum class ForceMode {
  Force,           // a continuous force (mass-dependent), applied over the next fixed step
  Acceleration,    // as Force, ignoring mass
  Impulse,         // an instant change of momentum (mass-dependent)
  VelocityChange,  // an instant change of velocity, ignoring mass
};

// A simulated body: gravity and forces move it and solid colliders stop it; its object's
// transform follows it after every fixed step. Its shape is the solid colliders on its own
// object. A kinematic body is not simulated: it follows its transform like any collider.
// Setting its transform moves it there (its velocity is kept).
class Rigidbody : public Component {
 public:
  Rigidbody();
  // A copy keeps the settings and velocity and starts outside the physics world.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  // Grows whenever a rigid body is made, destroyed or freed, or a collider's object (or an
  // ancestor) changes parent: a collider's attachedRigidbody() changes only when this grows.
  static std::uint64_t attachmentsVersion();

  // Mass in kilograms (kept above zero).
  float mass = 1;
  // Slowing of the motion and of the turning, per second (0 for none).
  float drag = 0;
  float angularDrag = 0.05f;
  // Whether gravity pulls it.
  bool useGravity = true;
  // Whether it is moved only by its transform.
  bool isKinematic = false;

  // Velocity in world units per second, as of the last fixed step or the last set.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(const Vector3& velocity);
  // Turning speed in radians per second about each world axis.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& angularVelocity);
  // Pushes the body by a world vector; see ForceMode.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
    AddForce(Vector3(x, y, z), mode);
  }

  // Joins and leaves the physics world.
  void OnEnable() final;
  void OnDisable() final;
  // Colliders below it stop counting it as their body.
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  static void AttachmentsChanged();
  BodyProxy* proxy_ = nullptr;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 pendingForce_;      // force to apply during the next fixed step
  bool velocitySet_ = false;  // velocities were changed since the last step
};

}  // namespace engine
