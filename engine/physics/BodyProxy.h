#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Rigidbody;

// One enabled rigid body inside the physics world. A simulated (non-kinematic) body gets a
// Bullet rigid body whose shape is made of the solid colliders on its own object; a
// kinematic one has none and simply follows its transform like any collider.
struct BodyProxy {
  explicit BodyProxy(Rigidbody& owner);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  // The proxy behind a Bullet object, or nullptr for an object of another kind.
  static BodyProxy* Of(const btCollisionObject* object);
  // Whether Bullet is simulating this body now.
  bool simulated() const { return rigid != nullptr; }

  Rigidbody* body;                                       // the rigid body it stands for
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // the compound's children
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;  // declared last: released first
  std::uint64_t version = std::numeric_limits<std::uint64_t>::max();     // transform version
  std::uint64_t shapeEpoch = std::numeric_limits<std::uint64_t>::max();  // colliders built from
  float mass = -1;         // mass the Bullet body was given
  bool kinematic = false;  // the body's kinematic flag as of the last step
  int index = -1;          // place in the physics world's list
};

}  // namespace engine
