#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of a character controller touched something during its last Move (bits).
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
// Whether `flags` holds any bit of `part`.
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags part) {
  return (flags & part) != CollisionFlags::None;
}

// A walking character: an upright capsule (a collider itself) that Move slides along solid
// colliders instead of passing through them. It keeps no position of its own: its object's
// transform is where it stands, so setting the transform teleports it.
class CharacterController : public Collider {
 public:
  // Radius and full height of the capsule, in local units (scaled like a capsule collider).
  float radius = 0.5f;
  float height = 2.0f;
  // Gap kept between the capsule and what it runs into.
  float skinWidth = 0.08f;

  // Moves by a world displacement now, sliding along what it hits; returns what it touched.
  // A controller that is not enabled on an active object does not move.
  CollisionFlags Move(const Vector3& motion);
  // The displacement of the last Move over that frame's delta time.
  Vector3 velocity() const { return velocity_; }
  // Whether the last Move touched something below.
  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  // What the last Move touched.
  CollisionFlags collisionFlags() const { return flags_; }

  ColliderShape Shape(const Vector3& scale) const override;

 private:
  Vector3 velocity_;
  CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
