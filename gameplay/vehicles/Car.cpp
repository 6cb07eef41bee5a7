/*
 * Drags a car with the pointer and, on release, logs whether all its sensors are over free cells.
 */
#include "gameplay/vehicles/Car.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "gameplay/vehicles/Detector.h"

void Car::Start() {
  mainCamera = engine::Camera::main();
}

void Car::OnMouseDown() {
  offset = transform()->position() - PointerWorldPoint();
}

void Car::OnMouseDrag() {
  const engine::Vector3 point = PointerWorldPoint() + offset;
  const engine::Vector3 position = transform()->position();
  transform()->SetPosition(engine::Vector3(point.x, position.y, point.z));
}

void Car::OnMouseUp() {
  for (const engine::Handle<Detector>& sensor : detectors) {
    // An empty handle adds nothing but still counts in detectors.size(), so one empty entry gives
    // "KOYAMAZSIN".
    if (sensor && sensor->CanPlace()) counter += 1;
  }
  engine::Debug::Log(counter >= static_cast<float>(detectors.size()) ? "KOYABİLİRSİN"
                                                                     : "KOYAMAZSIN");
  // The count is a member, so it must return to 0 or it would carry into the next release.
  counter = 0;
  offset = engine::Vector3();
}

engine::Vector3 Car::PointerWorldPoint() const {
  // Without a camera the offset becomes zero and a drag leaves the car in place.
  if (!mainCamera) return transform()->position();
  const float depth = mainCamera->WorldToScreenPoint(transform()->position()).z;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  return mainCamera->ScreenToWorldPoint(pointer.x, pointer.y, depth);
}
