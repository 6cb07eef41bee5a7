/*
 * Steps a camera's object toward its targets and reports the resulting pose with the lens. A brain
 * calls UpdateCamera first and State after it, so the view includes this frame's move. Enabling
 * and disabling only tell the world's VirtualCameraSystem.
 */
#include "engine/vcam/VirtualCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace engine {
namespace {

// The part of a gap that damping with time constant `damping` closes in `deltaTime`.
float DampingBlend(float damping, float deltaTime, bool snap) {
  // Tested before the zero-time case, so a camera that has just been switched to reaches its
  // targets even while time stands still.
  if (snap || damping <= 0.0f) return 1.0f;
  if (deltaTime <= 0.0f) return 0.0f;
  // With damping 0.5 s, a 0.5 s step closes 1 - e^-1, about 0.63 of the gap. Two 0.25 s steps
  // close the same share, so the motion toward a resting target does not depend on the frame rate.
  return 1.0f - std::exp(-deltaTime / damping);
}

}  // namespace

CameraState VirtualCamera::State() const {
  CameraState state;
  state.position = transform()->position();
  state.rotation = transform()->rotation();
  state.lens = lens;
  return state;
}

void VirtualCamera::UpdateCamera(float deltaTime) {
  const std::int64_t frame = gameObject()->world().clocks().frameCount;
  // A second brain showing this camera in the same frame does not move it again; the first
  // caller's deltaTime counts.
  if (lastStepFrame_ == frame) return;
  // Stepped in frame 10, the camera damps in frame 11 but snaps if its next step is frame 12 or
  // later. The initial -2 makes even a first step in frame 0 snap.
  const bool snap = lastStepFrame_ != frame - 1;
  lastStepFrame_ = frame;
  // Follow goes first because Look measures its direction from the position Follow has just set.
  if (Transform* target = follow.get())
    Follow(*target, DampingBlend(followDamping, deltaTime, snap));
  if (Transform* target = lookAt.get()) Look(*target, DampingBlend(lookAtDamping, deltaTime, snap));
}

void VirtualCamera::Follow(Transform& target, float blend) {
  const Vector3 wanted = target.position() + followOffset;
  transform()->SetPosition(Vector3::LerpUnclamped(transform()->position(), wanted, blend));
}

void VirtualCamera::Look(Transform& target, float blend) {
  const Quaternion current = transform()->rotation();
  const Vector3 direction = target.position() - transform()->position();
  const Quaternion wanted = Quaternion::LookRotationOr(direction, Vector3::up(), current);
  transform()->SetRotation(Quaternion::Slerp(current, wanted, blend));
}

void VirtualCamera::OnEnable() {
  gameObject()->world().Service<VirtualCameraSystem>().Activate(*this);
}

void VirtualCamera::OnDisable() {
  gameObject()->world().Service<VirtualCameraSystem>().Deactivate(*this);
}

}  // namespace engine
