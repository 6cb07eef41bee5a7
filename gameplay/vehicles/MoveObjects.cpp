/*
 * Judges a car's footprint by asking the Detector on each square, and passes on a fill or free
 * only when all the squares agree. LineFollower calls CanFit at a route's end, and on success
 * Paint(true) followed by GridPos, whose result becomes the car's home. Paint repeats the test
 * itself, so it does not depend on an earlier CanFit.
 */
#include "gameplay/vehicles/MoveObjects.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "gameplay/vehicles/Detector.h"

namespace {

Detector* SensorOf(const engine::Handle<engine::GameObject>& square) {
  return square ? square->GetComponent<Detector>() : nullptr;
}

}  // namespace

template <class Test>
bool MoveObjects::AllSquares(Test test) {
  for (const engine::Handle<engine::GameObject>& square : squaresArray) {
    Detector* sensor = SensorOf(square);
    // A square that is gone or has no Detector adds nothing, so it fails the whole footprint.
    if (sensor && test(*sensor)) counter += 1;
  }
  const bool all = counter >= static_cast<float>(squaresArray.size());
  engine::Debug::Log(all ? "KOYABİLİRSİN" : "KOYAMAZSIN");
  // The count is a member, so it must return to zero here or the next test would start too high.
  counter = 0;
  return all;
}

bool MoveObjects::CanFit() {
  return AllSquares([](Detector& sensor) { return sensor.CanPlace(); });
}

bool MoveObjects::CanPaint() {
  return AllSquares([](Detector& sensor) { return sensor.CanPaint(); });
}

void MoveObjects::Paint(bool snap) {
  // With four squares and three ready, 3 != 4 and no cell changes.
  std::size_t ready = 0;
  for (const engine::Handle<engine::GameObject>& square : squaresArray) {
    Detector* sensor = SensorOf(square);
    if (sensor && (snap ? sensor->CanPlace() : sensor->CanPaint())) ++ready;
  }
  // All or nothing: a footprint never ends up half on filled and half on free cells.
  if (squaresArray.empty() || ready != squaresArray.size()) return;
  for (const engine::Handle<engine::GameObject>& square : squaresArray) {
    // No null check is needed: the count above matched, so every square has a Detector.
    SensorOf(square)->Paint(snap);
  }
}

engine::Vector3 MoveObjects::GridPos() {
  // Without a first square or its Detector, the result is a default vector, not a cell position.
  Detector* reference = squaresArray.empty() ? nullptr : SensorOf(squaresArray[0]);
  return reference ? reference->GetHitPos() : engine::Vector3();
}

bool MoveObjects::IsEven() const {
  return squaresX % 2 == 0;
}

engine::Transform* MoveObjects::GetSnapPos() const {
  return transform();
}

void MoveObjects::Update() {
  // The pointer's ray is only ever looked at in the debug view.
  if (!engine::DebugMode::On()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 origin = camera->transform()->position();
  // This point only gives the ray its direction; the raycast sets its own reach of 100.
  const engine::Vector3 target = camera->ScreenToWorldPoint(pointer.x, pointer.y, 100);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, (target - origin).normalized(), hit, 100, layerMask)) {
    engine::DebugDraw::Line(origin, hit.point, engine::Color::yellow());
  }
}
