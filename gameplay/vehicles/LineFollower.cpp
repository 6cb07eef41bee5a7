#include "gameplay/vehicles/LineFollower.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/MoveObjects.h"

namespace {

// A queue step's length in game seconds.
constexpr float kStepSeconds = 1.5f;

}  // namespace

void LineFollower::Start() {}

void LineFollower::Update() {
  if (linetween_) CheckFront();
}

void LineFollower::OnTriggerEnter(engine::Collider* other) {}

void LineFollower::OnMouseDown() {}

void LineFollower::MoveToPos(engine::Transform* target) {
  if (target) StepTo(target->position());
}

void LineFollower::MoveToPosSmall(const engine::Vector3& target) {
  StepTo(target);
}

void LineFollower::StepTo(const engine::Vector3& target) {
  if (linetween_) return;
  carState = CarState::Moving;
  if (SmokeFX) SmokeFX->SetActive(true);
  id_ = engine::Random::Range(0, 80000);
  linetween_ = true;
  engine::Handle<LineFollower> car(this);
  stepTween_ = engine::Tweens::Move(transform(), target, kStepSeconds)
                   ->SetEase(engine::Ease::OutCirc)
                   ->SetId(id_)
                   ->OnUpdate([car] {
                     if (car) car->CheckFront();
                   });
}

void LineFollower::StartMovement() {}

void LineFollower::GetBackToLast() {}

void LineFollower::OpenMainCollision() {}

void LineFollower::CloseALlCollisions() {}

void LineFollower::CloseMainCollision() {}

void LineFollower::OpenJustCollision() {}

engine::Vector3 LineFollower::Current(int index) const {
  return wayPoints[index];
}

void LineFollower::CleanLines() {}

void LineFollower::OpenTireFX() {}

void LineFollower::CloseTireFX() {}

void LineFollower::MoveToLine(engine::Transform* target) {}

void LineFollower::CheckForward(bool value) {}

void LineFollower::TryIt() {}

void LineFollower::CheckFront() {
  if (!linetween_ || !forwardDetector || forwardDetector->CanMoveLine()) return;
  // Stopped where it stands: the step neither completes nor runs again.
  stepTween_.Kill();
  linetween_ = false;
}

void LineFollower::DriveOneFrame() {}

void LineFollower::AdvancePoint() {}

engine::Vector3 LineFollower::Prevoius(int index) const {
  return engine::Vector3();
}

engine::Vector3 LineFollower::Next(int index) const {
  return engine::Vector3();
}
