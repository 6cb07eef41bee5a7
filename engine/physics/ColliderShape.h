#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// The solid a collider stands for, measured in world units (its object's scale applied),
// in the collider's own frame: centred on the collider's centre and turned with its object.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 halfExtents;    // box: half its size along each axis
  float radius = 0;       // sphere and capsule
  float halfSegment = 0;  // capsule: half the distance between its two end-sphere centres
  int axis = 1;           // capsule: the axis it lies along (0 x, 1 y, 2 z)

  static ColliderShape Box(const Vector3& halfExtents);
  static ColliderShape Sphere(float radius);
  static ColliderShape Capsule(float radius, float halfSegment, int axis);

  // Whether a point of the shape's frame lies inside or on the surface.
  bool Contains(const Vector3& point) const;
  // A ray in the shape's frame (unit direction): the distance to where it enters the shape
  // and the outward normal there. Misses, and rays that start inside, return false.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal) const;
  // Half size of the world box around the shape when it is turned by `rotation`.
  Vector3 WorldExtents(const Quaternion& rotation) const;

  friend bool operator==(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
           a.halfSegment == b.halfSegment && a.axis == b.axis;
  }
};

}  // namespace engine
