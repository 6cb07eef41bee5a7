/*
 * Collects a held pointer's hits into two parallel lists, route points at height 0 and slightly
 * lower ones for display, and shows the second on the line renderer. EnableDraw has to run before
 * points are accepted; Update then adds points while the button is held and calls Release when it
 * goes up. Release either passes the route on and disables this component, or destroys the whole
 * line object.
 */
#include "gameplay/ferries/ShipDrawer.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/core/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/events/EventRunner.h"
#include "gameplay/ferries/ShipFollower.h"

namespace {

// How far the pointer's ray reaches across the map.
constexpr float kRayLength = 1000.0f;
// A route needs this many points before the ferry sails it.
constexpr size_t kShortestRoute = 3;
// The displayed route lies this far below the route points.
constexpr float kShownHeight = -0.5f;

}  // namespace

ShipDrawer::ShipDrawer() {
  // One shared do-nothing handler until someone listens for finished routes.
  static const auto kNothing = [](const std::vector<engine::Vector3>&) {};
  onnewpathcreat = kNothing;
}

void ShipDrawer::Awake() {
  lineRender = GetComponent<engine::LineRenderer>();
}

void ShipDrawer::EnableDraw() {
  drawLine = true;
  if (lineRender) lineRender->SetEnabled(true);
  if (behaviour) behaviour->SetEnabled(false);
}

void ShipDrawer::Update() {
  if (engine::Input::GetMouseButton(0)) {
    AddPointUnderPointer();
  } else if (engine::Input::GetMouseButtonUp(0)) {
    Release();
  }
}

void ShipDrawer::AddPointUnderPointer() {
  engine::Ray ray;
  engine::RaycastHit hit;
  if (!engine::Physics::ScreenRay(engine::Input::mousePosition(), ray)) return;
  if (!engine::Physics::Raycast(ray, hit, kRayLength, layerMask.value)) return;
  // The first point passes the spacing test because an empty route reports infinity.
  if (Distancetolastpiont(hit.point) <= distanceThreshold || !drawLine) return;
  if (hit.collider->CompareTag("Ship")) return;
  Vandrel::Managers::Events::EventRunner::PlayerDrawing();
  pionts.emplace_back(hit.point.x, 0.0f, hit.point.z);
  piontsForDraw.emplace_back(hit.point.x, kShownHeight, hit.point.z);
  if (!lineRender) return;
  lineRender->SetPositionCount(static_cast<int>(piontsForDraw.size()));
  lineRender->SetPositions(piontsForDraw);
}

void ShipDrawer::Release() {
  if (pionts.size() >= kShortestRoute) {
    // The listener gets pionts, while StartMovement reads its points back from the line renderer,
    // so the ferry follows the displayed points.
    if (onnewpathcreat) onnewpathcreat(pionts);
    if (behaviour) behaviour->SetEnabled(true);
    if (shipFollower) shipFollower->StartMovement();
    // Without Update, later presses cannot add points to this route; the object stays as the
    // visible line until the follower's CleanLines destroys it.
    SetEnabled(false);
    return;
  }
  if (shipFollower) shipFollower->DropRoute();
  gameObject()->world().Destroy(gameObject());
}

float ShipDrawer::Distancetolastpiont(const engine::Vector3& point) const {
  if (pionts.empty()) return std::numeric_limits<float>::infinity();
  return engine::Vector3::Distance(point, pionts.back());
}

void ShipDrawer::AddStufff() {
  if (onnewpathcreat) onnewpathcreat(pionts);
}
