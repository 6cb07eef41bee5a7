/*
 * Moves a ferry along points copied from a drawn route line. OnMouseDown clears the old line and
 * spawns a new one whose ShipDrawer collects points; its release calls StartMovement, which copies
 * them through TryIt, or DropRoute. Update then steers toward the current point, and IncreaseIndex
 * advances it, trims the shown line and, at the end, destroys the line and reports the drawing
 * state. Either of the flags completed and endPointReached stops Update until TryIt clears both.
 */
#include "gameplay/ferries/ShipFollower.h"

#include <algorithm>
#include <span>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/levels/GameManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipDrawer.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::MenuManager;
using Vandrel::Managers::Events::EventRunner;

// A route line holds at most this many points for the ferry to follow.
constexpr int kMostRoutePoints = 500;
// Pressing a ferry restarts its waiting timer at this many seconds.
constexpr float kWaitingTimer = 15.0f;

MenuManager* Menus() {
  MainManager* hub = MainManager::Instance();
  return hub ? hub->menuManager.get() : nullptr;
}

bool ZoomedIn() {
  MainManager* hub = MainManager::Instance();
  return hub && hub->gameManager && hub->gameManager->ZoomInState;
}

}  // namespace

ShipFollower::ShipFollower() = default;

void ShipFollower::Start() {
  TryIt();
  if (MenuManager* menus = Menus()) menus->activeships.emplace_back(this);
}

void ShipFollower::OnDestroy() {
  // No new hub is made for this while the level is torn down.
  MainManager* hub = gameObject()->world().FindObjectOfType<MainManager>(true);
  if (!hub || !hub->menuManager) return;
  // Handles that have gone empty are dropped along with this ferry's own entry.
  std::erase_if(hub->menuManager->activeships,
                [this](const auto& ship) { return !ship || ship == this; });
}

void ShipFollower::OnMouseDown() {
  if (!Ship || Ship->ShipStates != ShipStates::CanMove || ZoomedIn()) return;
  // The old route and its wake go first, so the new wake is not stopped with them.
  CleanLines();
  PlayWake(true);
  if (MenuManager* menus = Menus(); menus && menus->gamePanel && menus->gamePanel->ferryRoute) {
    menus->gamePanel->ferryRoute->SetActive(false);
  }
  Ship->cd = kWaitingTimer;
  if (!shipData || !shipData->lrprefab) return;
  engine::Transform* self = transform();
  engine::GameObject* line = shipData->lrprefab->Instantiate(self->position(), self->rotation());
  if (!line) return;
  lineToFollow = line->GetComponent<engine::LineRenderer>();
  if (auto* drawer = line->GetComponent<ShipDrawer>()) {
    // Both handles lead back here: behaviour lets the drawer pause and resume Update, shipFollower
    // lets it call StartMovement or DropRoute. They must be set before EnableDraw, which disables
    // behaviour at once.
    drawer->behaviour = this;
    drawer->shipFollower = this;
    drawer->EnableDraw();
  }
  // Lets one StartMovement through, which clears the flag again.
  clicked = true;
}

void ShipFollower::Update() {
  if (completed || endPointReached || wayPoints.empty() || !shipData) return;
  const float dt = engine::Time::deltaTime();
  const float step = shipData->moveSpeed * dt;
  engine::Transform* self = transform();
  const engine::Vector3 target = wayPoints[currentPoint];
  const engine::Vector3 at = self->position();
  // Height is left out, so the ferry turns level even though the route points lie at another
  // height than the ferry may have.
  const engine::Vector3 heading(target.x - at.x, 0, target.z - at.z);
  // Directly above or below the point there is no direction to look in, so the rotation stays.
  if (heading.sqrMagnitude() > 0) {
    self->SetRotation(engine::Quaternion::Slerp(
        self->rotation(), engine::Quaternion::LookRotation(heading), shipData->turnSpeed * dt));
  }
  const engine::Vector3 moved = engine::Vector3::MoveTowards(at, target, step);
  self->SetPosition(moved);
  // A point counts as passed once the rest is shorter than one step. At speed 4 and a 0.02 s frame
  // the step is 0.08: a ferry 0.1 away moves to 0.02 away and goes on to the next point. The
  // strict comparison means a frame of zero length passes no point.
  if ((moved - target).sqrMagnitude() < step * step) IncreaseIndex();
}

void ShipFollower::StartMovement() {
  if (!lineToFollow || !clicked) return;
  TryIt();
  clicked = false;
  // A ferry that sets off can no longer be zoomed onto: its pop-up goes with the departure,
  // not only once it has left the port's waters.
  if (Ship) Ship->ClosePopUp();
}

// Copies from the line renderer, so it has to run before ShowRemainingRoute trims that line. A
// line of 620 points gives the first 500. Without a line the old wayPoints stay, and following
// restarts at their first point.
void ShipFollower::TryIt() {
  if (lineToFollow) {
    const int count = std::min(kMostRoutePoints, lineToFollow->positionCount());
    wayPoints.resize(count);
    for (int n = 0; n < count; ++n) wayPoints[n] = lineToFollow->GetPosition(n);
  }
  completed = false;
  endPointReached = false;
  currentPoint = 0;
}

void ShipFollower::IncreaseIndex() {
  ++currentPoint;
  if (currentPoint >= static_cast<int>(wayPoints.size())) {
    // currentPoint now equals the number of points, 3 after a route with indexes 0 to 2, so Update
    // must return before it indexes wayPoints.
    endPointReached = true;
    carState = CarState::CanMove;
    CleanLines();
    if (justOnce) {
      completed = true;
    } else {
      currentPoint = 0;
    }
    // carState is already CanMove when this report is scheduled.
    CheckDrawing(0);
    return;
  }
  carState = CarState::Moving;
  ShowRemainingRoute();
}

void ShipFollower::ShowRemainingRoute() {
  if (!lineToFollow) return;
  auto* drawer = lineToFollow->GetComponent<ShipDrawer>();
  if (!drawer) return;
  // The drawer's list keeps the full route with the same indexes as wayPoints, unlike the
  // renderer, which shrinks. With 10 points and currentPoint 4, points 4 to 9 are shown.
  const auto& shown = drawer->piontsForDraw;
  // The limit keeps subspan within the list, since a start past its end is undefined behaviour.
  const int from = std::min(currentPoint, static_cast<int>(shown.size()));
  // The points not yet passed, handed over at once.
  const std::span<const engine::Vector3> remaining = std::span(shown).subspan(from);
  lineToFollow->SetPositionCount(static_cast<int>(remaining.size()));
  lineToFollow->SetPositions(remaining);
}

// Without a line this returns early and leaves the wake as it is. The line's object is fetched
// before the handle is reset, as it could not be reached afterwards.
void ShipFollower::CleanLines() {
  if (!lineToFollow) return;
  PlayWake(false);
  engine::GameObject* line = lineToFollow->gameObject();
  lineToFollow.reset();
  line->world().Destroy(line);
}

// Leaves the line alone, because ShipDrawer::Release destroys its own object right after this
// call.
void ShipFollower::DropRoute() {
  PlayWake(false);
  carState = CarState::CanMove;
  CheckDrawing(0);
}

void ShipFollower::PlayWake(bool play) {
  if (!Bubbles) return;
  auto* wake = Bubbles->GetComponentInChildren<engine::ParticleSystem>(true);
  if (!wake) return;
  if (play) {
    wake->Play();
  } else {
    wake->Stop();
  }
}

void ShipFollower::ReportDrawingState() {
  MenuManager* menus = Menus();
  if (menus && menus->ShouldHide()) {
    EventRunner::PlayerDrawing();
  } else {
    EventRunner::StoppedDrawing();
  }
}

void ShipFollower::CheckDrawing(float delay) {
  // The callback captures nothing, as ReportDrawingState is static and looks the menu up when it
  // runs.
  engine::Tweens::DelayedCall(delay, [] { ReportDrawingState(); })->SetLink(gameObject());
}

void ShipFollower::Test(float delay) {
  engine::Handle<ShipFollower> self(this);
  engine::Tweens::DelayedCall(delay, [self] {
    // The ferry may be gone by the time the delay has passed.
    if (!self) return;
    engine::Debug::Log("Trying");
    self->endPointReached = true;
    self->carState = CarState::CanMove;
    ReportDrawingState();
  })->SetLink(gameObject());
}

// The index is not checked, so callers must keep it between 0 and the last waypoint.
engine::Vector3 ShipFollower::Current(int index) const {
  return wayPoints[index];
}

engine::Vector3 ShipFollower::Prevoius(int index) const {
  if (wayPoints.empty()) return engine::Vector3();
  // With four points, the one before 0 is 3, and in Next the one after 3 is 0.
  return index == 0 ? wayPoints.back() : wayPoints[index - 1];
}

engine::Vector3 ShipFollower::Next(int index) const {
  if (wayPoints.empty()) return engine::Vector3();
  return index + 1 >= static_cast<int>(wayPoints.size()) ? wayPoints.front() : wayPoints[index + 1];
}

std::vector<engine::Vector3> ShipFollower::SplitVertex(int numSplit) {
  const int count = static_cast<int>(wayPoints.size());
  std::vector<engine::Vector3> split(static_cast<size_t>(std::max(0, numSplit * count)));
  // Zero iterations would divide by zero, so the share is 1 then.
  const float share = iterations != 0 ? static_cast<float>(i) / static_cast<float>(iterations) : 1;
  const float t = std::clamp(share, 0.0f, 1.0f);
  for (int w = 0; w < count; ++w) {
    const engine::Vector3 c = Current(w);
    const engine::Vector3 from = (Prevoius(w) + c) * 0.5f;
    const engine::Vector3 to = (c + Next(w)) * 0.5f;
    // A quadratic curve from the midpoint before the waypoint to the midpoint after it, with the
    // waypoint as control point. The defaults i 1 and iterations 10 give t 0.1 and weights 0.81,
    // 0.18 and 0.01.
    const engine::Vector3 bezier =
        from * ((1 - t) * (1 - t)) + c * (2 * (1 - t) * t) + to * (t * t);
    for (int slot = 1; slot < numSplit; ++slot) split[w * numSplit + slot] = bezier;
    IncreaseIndex();
  }
  return split;
}
