/*
 * Mixes two views part by part with one clamped fraction, so position, rotation and lens stay in
 * step through a blend.
 */
#include "engine/vcam/CameraState.h"

#include "engine/core/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  t = Mathf::Clamp01(t);
  CameraState state;
  state.position = Vector3::Lerp(a.position, b.position, t);
  state.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  state.lens = Lens::Lerp(a.lens, b.lens, t);
  return state;
}

}  // namespace engine
