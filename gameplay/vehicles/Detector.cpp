#include "gameplay/vehicles/Detector.h"

#include "gameplay/decks/Grid.h"

bool Detector::CanMoveForward() {
  return ForwardClear(0.5f);
}

bool Detector::CanMoveLine() {
  return ForwardClear(0.8f);
}

bool Detector::CanPlace() {
  return false;
}

bool Detector::CanPaint() {
  return false;
}

void Detector::Paint(bool snap) {}

engine::Vector3 Detector::GetHitPos() {
  return engine::Vector3();
}

bool Detector::ForwardClear(float length) {
  return true;
}

Grid* Detector::CellBelow(engine::Vector3* hitPos) {
  return nullptr;
}
