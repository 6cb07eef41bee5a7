#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/vcam/Lens.h"

namespace engine {

// Everything a view is made of: where the camera stands, where it looks and its lens.
struct CameraState {
  // World position of the camera.
  Vector3 position;
  // World rotation of the camera.
  Quaternion rotation = Quaternion::identity();
  // Its lens.
  Lens lens;

  // The state a fraction t (0..1) of the way from a to b (positions and lenses linearly,
  // rotations along the shortest arc).
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
