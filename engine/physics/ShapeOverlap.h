#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A collider solid placed in the world: its centre and rotation.
struct PlacedShape {
  const ColliderShape& shape;
  Vector3 position;
  Quaternion rotation;
};

// Exact overlap tests for the common pairs of solids (boxes and spheres, and spheres with
// capsules), much cheaper than a general convex test. Touching counts as overlapping.
class ShapeOverlap {
 public:
  // Whether this pair of kinds has an exact test here.
  static bool Handles(ColliderShape::Kind a, ColliderShape::Kind b);
  // Whether the two solids overlap; only for pairs Handles accepts.
  static bool Test(const PlacedShape& a, const PlacedShape& b);

 private:
  static bool Boxes(const PlacedShape& a, const PlacedShape& b);
  static bool SphereBox(const PlacedShape& sphere, const PlacedShape& box);
  static bool SphereCapsule(const PlacedShape& sphere, const PlacedShape& capsule);
};

}  // namespace engine
