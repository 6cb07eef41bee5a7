/*
 * Moves the camera once per frame in LateUpdate, either by a shake step or by a follow step, never
 * both. Both steps read the target point of the current mode, and the shake hands back to the
 * glide once its time has run down to 0.
 */
#include "framework/utility/ChaseCam.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Vandrel::Utility {

void ChaseCam::Awake() {
  chaseTimeReserve = chaseTime;
}

void ChaseCam::LateUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  if (shakeDuration > 0) {
    ShakeStep(deltaTime);
  } else {
    FollowStep(deltaTime);
  }
}

void ChaseCam::SetCameraMode(int cMode) {
  if (cMode >= 0 && cMode < static_cast<int>(moveTo.size())) cameraMode_ = cMode;
}

void ChaseCam::Shake() {
  if (engine::Transform* target = Target()) {
    // ShakeStep adds the target's camera-space point back to this base, so until something moves
    // the two cancel and leave the local position held here, plus jitter.
    shakeMoveTo =
        transform()->localPosition() - transform()->InverseTransformPoint(target->position());
  }
  shakeDuration = 0.5f;
}

void ChaseCam::Finish() {
  if (engine::Transform* target = Target()) target->SetLocalPosition({-6, 0, 0});
}

void ChaseCam::DisableRotation() {
  // Scaled from the reserve, not from chaseTime, so repeated calls do not compound: 0.5 gives 2
  // each time.
  chaseTime = chaseTimeReserve * 4;
}

void ChaseCam::EnableRotation() {
  chaseTime = chaseTimeReserve;
}

engine::Transform* ChaseCam::Target() const {
  // The mode starts at 0 even with an empty moveTo, and the public list may shrink later, so the
  // index is checked at every use.
  if (cameraMode_ < 0 || cameraMode_ >= static_cast<int>(moveTo.size())) return nullptr;
  return moveTo[cameraMode_].get();
}

void ChaseCam::ShakeStep(float deltaTime) {
  // Without a target point there is nothing to shake around: the time still runs down.
  if (engine::Transform* target = Target()) {
    const engine::Vector3 p = transform()->InverseTransformPoint(target->position());
    transform()->SetLocalPosition(shakeMoveTo + p +
                                  engine::Random::insideUnitSphere() * shakeAmount);
  }
  // A factor of 2 ends a 0.5 s shake after 0.25 s.
  shakeDuration -= deltaTime * decreaseFactor;
}

void ChaseCam::FollowStep(float deltaTime) {
  engine::Transform* self = transform();
  if (engine::Transform* target = Target()) {
    self->SetPosition(engine::Vector3::SmoothDamp(self->position(), target->position(), mVelocity,
                                                  chaseTime, deltaTime));
  }
  // The camera turns after it has moved, so it aims from this frame's position.
  if (!lookAt) return;
  if (rollTo) {
    const engine::Vector3 up =
        engine::Vector3::SmoothDamp(self->up(), rollTo->up(), mRollVelocity, chaseTime, deltaTime);
    self->LookAt(*lookAt, up);
  } else {
    self->LookAt(*lookAt);
  }
}

}  // namespace Vandrel::Utility
