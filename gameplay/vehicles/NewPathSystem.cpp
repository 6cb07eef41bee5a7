#include "gameplay/vehicles/NewPathSystem.h"

#include <limits>

#include "engine/core/Ray.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/MoveObjects.h"

namespace {

// How far the pointer's ray reaches into the scene.
constexpr float kRayLength = 100;
// The displayed route lies this much nearer the bottom of the screen than the recorded one.
constexpr float kDrawShift = 0.3f;
// How close to its start a car that never parked may route: the start line's margin.
constexpr float kStartMargin = 0.2f;
// The fewest recorded points a released route needs to be driven.
constexpr std::size_t kFewestPoints = 3;

}  // namespace

NewPathSystem::NewPathSystem() {
  // One shared do-nothing handler until someone listens for finished routes.
  static const auto kNothing = [](const std::vector<engine::Vector3>&) {};
  onnewpathcreat = kNothing;
}

void NewPathSystem::Awake() {
  lineRender = GetComponent<engine::LineRenderer>();
}

void NewPathSystem::EnableDraw() {
  drawLine = true;
  if (lineRender) lineRender->SetEnabled(true);
  if (behaviour) behaviour->SetEnabled(false);
}

void NewPathSystem::Update() {
  if (!lineFollower) {
    // The car is gone: nobody will drive or clear this line.
    gameObject()->world().Destroy(gameObject());
    return;
  }
  // A route ends whenever the button is found up, so a press released before this line's
  // first frame still ends it.
  if (engine::Input::GetMouseButton(0)) {
    DrawStep();
  } else {
    Release();
  }
}

void NewPathSystem::SetLastPos(int SizeZ) {
  if (pionts.size() < 2) return;
  engine::Vector3& last = pionts.back();
  last.x = lastpos.x;
  last.z = lastpos.z;
  finalpos = last;
}

float NewPathSystem::Distancetolastpiont(const engine::Vector3& point) const {
  if (pionts.empty()) return std::numeric_limits<float>::infinity();
  return engine::Vector3::Distance(pionts.back(), point);
}

void NewPathSystem::AddStufff() {
  if (onnewpathcreat) onnewpathcreat(pionts);
}

void NewPathSystem::DrawStep() {
  engine::Ray ray;
  if (!engine::Physics::ScreenRay(engine::Input::mousePosition(), ray)) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, kRayLength, layerMask)) return;
  const float threshold = lineFollower->carData ? lineFollower->carData->distanceThreshold : 0;
  if (Distancetolastpiont(hit.point) > threshold && drawLine && !hit.collider->CompareTag("Car")) {
    AddPoint(hit.point);
  }
  TrackEnd(hit);
  if (hit.collider->CompareTag("Finish")) drawLine = false;
}

void NewPathSystem::AddPoint(const engine::Vector3& ground) {
  engine::Vector3 logical(ground.x, 0, ground.z);
  engine::Vector3 shown(ground.x, 0, ground.z - kDrawShift);
  if (!lineFollower->snappedalready) {
    // A car that never parked may not route back past its start line.
    const float start = lineFollower->firstpos.z;
    if (lineFollower->spawnSide == ShipSide::UpSide && ground.z > start - kStartMargin) {
      logical.z = start - kStartMargin;
      shown.z = start + kStartMargin;
    } else if (lineFollower->spawnSide == ShipSide::DownSide && ground.z < start + kStartMargin) {
      logical.z = start + kStartMargin;
      shown.z = start - kStartMargin;
    }
  }
  pionts.push_back(logical);
  piontsForDraw.push_back(shown);
  if (!lineRender) return;
  lineRender->SetPositionCount(static_cast<int>(pionts.size()));
  lineRender->SetPositions(piontsForDraw);
}

void NewPathSystem::TrackEnd(const engine::RaycastHit& hit) {
  engine::Transform* over = hit.transform();
  if (!over->gameObject()->CompareTag("Grid")) {
    lastpos = engine::Vector3(hit.point.x, transform()->position().y, hit.point.z);
    return;
  }
  // The end sits on the cell under the finger; an even-width car straddles two cells, so
  // its origin moves half its width to the side of the cell the finger is on.
  lastpos = over->position();
  const MoveObjects* footprint = lineFollower->HaloMover.get();
  const bool even = footprint && footprint->IsEven();
  if (even && hit.point.x >= lastpos.x && lineFollower->carData) {
    lastpos.x += static_cast<float>(lineFollower->carData->SizeX / 2);
  }
}

void NewPathSystem::Release() {
  if (pionts.size() >= kFewestPoints) {
    SetLastPos(lineFollower->carData ? lineFollower->carData->SizeZ : 0);
    AddStufff();
    if (behaviour) behaviour->SetEnabled(true);
    lineFollower->StartMovement();
    SetEnabled(false);
    return;
  }
  gameObject()->world().Destroy(gameObject());
  lineFollower->DiscardRoute();
}
