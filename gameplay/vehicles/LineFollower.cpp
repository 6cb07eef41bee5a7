#include "gameplay/vehicles/LineFollower.h"

#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/MoveObjects.h"

void LineFollower::Start() {}

void LineFollower::Update() {}

void LineFollower::OnTriggerEnter(engine::Collider* other) {}

void LineFollower::OnMouseDown() {}

void LineFollower::MoveToPos(engine::Transform* target) {}

void LineFollower::MoveToPosSmall(const engine::Vector3& target) {}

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

void LineFollower::CheckFront() {}

void LineFollower::DriveOneFrame() {}

void LineFollower::AdvancePoint() {}

engine::Vector3 LineFollower::Prevoius(int index) const {
  return engine::Vector3();
}

engine::Vector3 LineFollower::Next(int index) const {
  return engine::Vector3();
}
