#include "gameplay/vehicles/CrashController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "framework/services/Haptic.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

// A collider of a car: tagged "Car" itself, or a part of a car's body tagged so.
bool IsCar(const engine::Collider& collider) {
  if (collider.CompareTag("Car")) return true;
  const engine::Rigidbody* body = collider.attachedRigidbody();
  return body && body->CompareTag("Car");
}

// How long a crashed car stands before it goes home, and a stopped one before it brakes.
constexpr float kCrashSeconds = 0.52f;
constexpr float kBrakeSeconds = 0.52f;

}  // namespace

void CrashController::OnTriggerEnter(engine::Collider* other) {
  if (!other || !IsCar(*other) || !carController || returnPending_) return;
  if (!carController->finished || carController->carState != CarState::Moving) return;
  // A crashed car keeps its moving state on the way home; touching the car it backs away
  // from (its ferry detector comes on there) is no second crash.
  if (carController->movingWithTween) return;
  carController->currentPoint = 0;
  carController->movingWithTween = true;
  if (anim) anim->SetTrigger("Crash");
  Vandrel::Managers::Haptic::Heavy();
  if (crashFX) {
    // Off and on again, so the effect plays from its start at every crash.
    crashFX->SetActive(false);
    crashFX->SetActive(true);
  }
  returnPending_ = true;
  engine::Handle<CrashController> self(this);
  engine::Tweens::DelayedCall(kCrashSeconds, [self] {
    if (!self) return;
    self->returnPending_ = false;
    if (self->carController) self->carController->GetBackToLast();
  })->SetLink(gameObject());
}

void CrashController::Stop() {
  engine::Handle<CrashController> self(this);
  engine::Tweens::DelayedCall(kBrakeSeconds, [self] {
    if (self && self->anim) self->anim->SetTrigger("Break");
  })->SetLink(gameObject());
}
