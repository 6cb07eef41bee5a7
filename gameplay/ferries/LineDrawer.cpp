/*
 * Turns a drag from a ferry into a route and sails it. The press creates the line, holding the
 * button adds markers, and the release starts a chain of tweens in which each arrival starts the
 * next leg. EndRoute is the single way out, whether the route finished, was empty, was replaced by
 * a new press or was cut short by a port. The ferry's state gates the input: only CanMove accepts
 * a press, and each leg sets Moving.
 */
#include "gameplay/ferries/LineDrawer.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/core/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/levels/GameManager.h"
#include "gameplay/ferries/ShipController.h"

namespace {

constexpr float kSailSpeed = 20.0f;  // units per second
constexpr float kTurnTime = 0.5f;    // seconds

bool ZoomedIn() {
  auto* hub = Vandrel::Managers::MainManager::Instance();
  return hub && hub->gameManager && hub->gameManager->ZoomInState;
}

bool Routable(const engine::Handle<ShipController>& ship) {
  return ship && ship->ShipStates == ShipStates::CanMove;
}

}  // namespace

void LineDrawer::Start() {
  // Two ferries can draw the same number; it only goes into the tween's id, and moves are stopped
  // through the move_ handle instead.
  idnumber = engine::Random::Range(0, 5000);
  // Point 0 of the line is the ferry's own position, so the first marker becomes point 1.
  wayIndex = 1;
  touchStartedOnPlayer = false;
}

void LineDrawer::OnMouseDown() {
  if (!Routable(Ship) || ZoomedIn()) return;
  // A route still on the water from an earlier press goes before a new one starts.
  EndRoute();
  touchStartedOnPlayer = true;
  const engine::Vector3 at = transform()->position();
  engine::GameObject* line =
      lrprefab ? lrprefab->Instantiate(at, engine::Quaternion::identity()) : nullptr;
  lr = line ? line->GetComponent<engine::LineRenderer>() : nullptr;
  if (lr) {
    lr->SetPositionCount(1);
    lr->SetPosition(0, at);
  }
  clicked = true;
}

void LineDrawer::Update() {
  if (moving_ && Ship && Ship->dockingCount() != docking_) {
    // A port took the ferry in mid-route: its own moves park it, the markers are dropped.
    EndRoute();
    return;
  }
  if (engine::Input::GetMouseButton(0) && touchStartedOnPlayer && Routable(Ship)) {
    PlaceMarkerUnderPointer();
  }
  if (engine::Input::GetMouseButtonUp(0) && clicked && Routable(Ship)) {
    clicked = false;
    UnClick();
  }
}

void LineDrawer::PlaceMarkerUnderPointer() {
  engine::Ray ray;
  engine::RaycastHit hit;
  if (!engine::Physics::ScreenRay(engine::Input::mousePosition(), ray)) return;
  if (!engine::Physics::Raycast(ray, hit, static_cast<float>(distanceray), layerMask.value)) return;
  // Spacing is measured from the last marker, so the first is exempt. With a threshold of 2 and
  // the last marker at x = 10, a hit level with it at x = 11.5 is dropped and one at x = 12 is
  // kept.
  if (!wayPoints.empty() &&
      engine::Vector3::Distance(hit.point, MarkerPosition(static_cast<int>(wayPoints.size()) - 1)) <
          distanceThreshold) {
    return;
  }
  if (hit.collider->CompareTag("Ship") || !wayPoint) return;
  // The ferry's own height replaces the hit's, which keeps the legs level.
  const engine::Vector3 at(hit.point.x, transform()->position().y, hit.point.z);
  engine::GameObject* marker = wayPoint->Instantiate(at, engine::Quaternion::identity());
  if (!marker) return;
  wayPoints.emplace_back(marker);
  if (lr) {
    // The count has to grow before the point is set: the first marker has index 1 and needs 2
    // points.
    lr->SetPositionCount(wayIndex + 1);
    lr->SetPosition(wayIndex, at);
  }
  ++wayIndex;
}

void LineDrawer::UnClick() {
  touchStartedOnPlayer = false;
  if (wayPoints.empty()) {
    // Released before any marker was placed: there is nowhere to go.
    EndRoute();
    return;
  }
  moving_ = true;
  // Update compares against this number to notice that a port has docked the ferry since it set
  // off.
  docking_ = Ship ? Ship->dockingCount() : 0;
  TurnToward();
  Move(true);
}

// With three markers, arriving at 0 starts the leg to 1 with Move(true), and arriving at 1 starts
// the leg to 2 with Move(false), which ends in ClearList. With a single marker, 0 is already the
// last and the route ends here.
void LineDrawer::SetNext() {
  const int last = static_cast<int>(wayPoints.size()) - 1;
  if (currentWayPoint >= last) {
    ClearList();
    return;
  }
  ++currentWayPoint;
  if (currentWayPoint < last) {
    TurnToward();
    Move(true);
  } else {
    Move(false);
  }
}

void LineDrawer::Move(bool setNext) {
  if (Ship) Ship->ChangeShipStates(ShipStates::Moving);
  move_.Kill();
  engine::Handle<LineDrawer> self(this);
  move_ = engine::Tweens::MoveAtSpeed(transform(), MarkerPosition(currentWayPoint), kSailSpeed)
              ->SetEase(engine::Ease::Linear)
              ->SetId("Forward" + std::to_string(idnumber))
              ->OnComplete([self, setNext] {
                if (!self) return;
                if (setNext) {
                  self->SetNext();
                } else {
                  self->ClearList();
                }
              });
}

void LineDrawer::TurnToward() {
  turn_.Kill();
  // Runs alongside the move. At 20 units per second a leg shorter than 10 units ends before the
  // 0.5 s turn does, and the next turn cuts off the rest.
  turn_ = engine::Tweens::LookAt(transform(), MarkerPosition(currentWayPoint), kTurnTime)
              ->SetEase(engine::Ease::Linear);
}

engine::Vector3 LineDrawer::MarkerPosition(int index) const {
  if (index < 0 || index >= static_cast<int>(wayPoints.size()) || !wayPoints[index]) {
    return transform()->position();
  }
  return wayPoints[index]->transform()->position();
}

void LineDrawer::ClearList() {
  if (currentWayPoint != static_cast<int>(wayPoints.size()) - 1) return;
  EndRoute();
}

void LineDrawer::EndRoute() {
  // Read before the resets below wipe the evidence. Without a route the ferry's state is left
  // alone, as when a press on an idle ferry calls this first.
  const bool hadRoute = moving_ || lr || !wayPoints.empty();
  move_.Kill();
  turn_.Kill();
  moving_ = false;
  if (lr) gameObject()->world().Destroy(lr->gameObject());
  lr.reset();
  DestroyWaypoints();
  currentWayPoint = 0;
  wayIndex = 1;
  if (hadRoute && Ship) Ship->ChangeShipStates(ShipStates::CanMove);
}

void LineDrawer::DestroyWaypoints() {
  for (const auto& marker : wayPoints) {
    if (marker) gameObject()->world().Destroy(marker.get());
  }
  wayPoints.clear();
}
