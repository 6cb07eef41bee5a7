#include "gameplay/vehicles/MoveObjects.h"

bool MoveObjects::CanFit() {
  return false;
}

bool MoveObjects::CanPaint() {
  return false;
}

void MoveObjects::Paint(bool snap) {}

engine::Vector3 MoveObjects::GridPos() {
  return engine::Vector3();
}

bool MoveObjects::IsEven() const {
  return squaresX % 2 == 0;
}

engine::Transform* MoveObjects::GetSnapPos() const {
  return transform();
}

void MoveObjects::Update() {}
