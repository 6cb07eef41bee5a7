#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box collider: `size` along the object's local axes, around `center`.
class BoxCollider : public Collider {
 public:
  // Full size of the box in local units.
  Vector3 size = Vector3::one();

  ColliderShape Shape(const Vector3& scale) const override;
};

}  // namespace engine
