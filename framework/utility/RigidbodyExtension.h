#pragma once

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace Vandrel::Extensions {

// Random pushes for rigid bodies.
struct RigidbodyExtension {
  // A value from minForce..maxForce (both ends included) with a random sign; the size is
  // drawn first, then the sign.
  static float GetRandomValue(float minForce, float maxForce) {
    float size = engine::Random::Range(minForce, maxForce);
    float sign = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    return size * sign;
  }

  // Pushes the body with a random force (x, then y, then z drawn), applied as a continuous
  // force at the next physics step. The type parameter takes no part.
  template <class T>
  static void RandomDash(engine::Rigidbody* rb, float minForce, float maxForce) {
    float x = GetRandomValue(minForce, maxForce);
    float y = GetRandomValue(minForce, maxForce);
    float z = GetRandomValue(minForce, maxForce);
    rb->AddForce(engine::Vector3(x, y, z));
  }
};

}  // namespace Vandrel::Extensions
