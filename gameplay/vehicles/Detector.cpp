#include "gameplay/vehicles/Detector.h"

#include "engine/core/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/DebugDraw.h"
#include "gameplay/decks/Grid.h"

namespace {

// The forward tests' fixed lengths: a pressed car needs 0.5 of free way, a waiting car 0.8.
constexpr float kPressLength = 0.5f;
constexpr float kLineLength = 0.8f;

// Draws a test's ray in the debug view: green to the hit point, red when nothing is hit.
void DrawRay(const engine::Vector3& origin, const engine::Vector3& direction, float length,
             const engine::RaycastHit* hit) {
  if (hit) {
    engine::DebugDraw::Line(origin, hit->point, engine::Color::green());
  } else {
    engine::DebugDraw::Ray(origin, direction * length, engine::Color::red());
  }
}

}  // namespace

bool Detector::CanMoveForward() {
  return ForwardClear(kPressLength);
}

bool Detector::CanMoveLine() {
  return ForwardClear(kLineLength);
}

bool Detector::CanPlace() {
  Grid* cell = CellBelow();
  fillstatus = cell && !cell->isFilled();
  return fillstatus;
}

bool Detector::CanPaint() {
  Grid* cell = CellBelow();
  fillstatus = cell && cell->isFilled();
  return fillstatus;
}

void Detector::Paint(bool snap) {
  Grid* cell = CellBelow();
  if (!cell) return;
  if (snap) {
    cell->Fill();
  } else {
    cell->UnFill();
  }
}

engine::Vector3 Detector::GetHitPos() {
  engine::Vector3 position;
  Grid* cell = CellBelow(&position);
  return cell && cell->CompareTag("Grid") ? position : engine::Vector3();
}

bool Detector::ForwardClear(float length) {
  const engine::Vector3 origin = transform()->position();
  const engine::Vector3 direction = transform()->forward();
  engine::RaycastHit hit;
  const bool hitSomething = engine::Physics::Raycast(origin, direction, hit, length, forwardMask);
  DrawRay(origin, direction, length, hitSomething ? &hit : nullptr);
  canMoveForward =
      !hitSomething || !(hit.collider->CompareTag("Car") || hit.collider->CompareTag("Border"));
  return canMoveForward;
}

Grid* Detector::CellBelow(engine::Vector3* hitPos) {
  const engine::Vector3 origin = transform()->position();
  const engine::Vector3 direction = -transform()->up();
  engine::RaycastHit hit;
  const bool hitSomething = engine::Physics::Raycast(origin, direction, hit, rayLength, layerMask);
  DrawRay(origin, direction, rayLength, hitSomething ? &hit : nullptr);
  if (!hitSomething) return nullptr;
  // Only deck cells count: anything else under the sensor is as good as nothing.
  Grid* cell = hit.GetComponent<Grid>();
  if (cell && hitPos) *hitPos = hit.transform()->position();
  return cell;
}
