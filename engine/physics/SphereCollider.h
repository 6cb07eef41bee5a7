#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere collider around `center`; a non-uniform scale grows it by its largest axis.
class SphereCollider : public Collider {
 public:
  // Radius in local units.
  float radius = 0.5f;

  ColliderShape Shape(const Vector3& scale) const override;
};

}  // namespace engine
