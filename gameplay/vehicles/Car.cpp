#include "gameplay/vehicles/Car.h"

#include "gameplay/vehicles/Detector.h"

void Car::Start() {}

void Car::OnMouseDown() {}

void Car::OnMouseDrag() {}

void Car::OnMouseUp() {}

engine::Vector3 Car::PointerWorldPoint() const {
  return engine::Vector3();
}
