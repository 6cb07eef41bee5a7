#include "gameplay/vehicles/LineFollower.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "framework/services/Haptic.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/CrashController.h"
#include "gameplay/vehicles/Detector.h"
#include "gameplay/vehicles/ForwardDetectors.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/MoveObjects.h"
#include "gameplay/vehicles/NewPathSystem.h"

namespace {

// A queue step's length in game seconds.
constexpr float kStepSeconds = 1.5f;
// The last move of a route onto its end, and the turn to the bank's heading.
constexpr float kEndMoveSeconds = 0.7f;
constexpr float kEndTurnSeconds = 0.8f;
// The way home: the move and the (slower) turn.
constexpr float kHomeMoveSeconds = 0.7f;
constexpr float kHomeTurnSeconds = 0.85f;
// The most route points a car takes from its line.
constexpr int kMostWayPoints = 500;

// A car of the top bank ends its moves facing down the screen, one of the bottom bank up.
engine::Vector3 BankHeading(ShipSide side) {
  return engine::Vector3(0, side == ShipSide::UpSide ? 180.0f : 0.0f, 0);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Switch(const std::vector<engine::Handle<engine::BoxCollider>>& colliders, bool on) {
  for (const engine::Handle<engine::BoxCollider>& collider : colliders) {
    if (collider) collider->SetEnabled(on);
  }
}

// The deck cell a footprint square looks down on, or nullptr.
Grid* CellUnder(const engine::Handle<engine::GameObject>& square) {
  const Detector* sensor = square ? square->GetComponent<Detector>() : nullptr;
  if (!sensor) return nullptr;
  const engine::Transform* at = sensor->transform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(at->position(), -at->up(), hit, sensor->rayLength,
                                sensor->layerMask)) {
    return nullptr;
  }
  return hit.GetComponent<Grid>();
}

}  // namespace

void LineFollower::Start() {
  TryIt();
}

void LineFollower::Update() {
  if (completed_) return;
  if (!wayPoints.empty() && !movingWithTween) DriveOneFrame();
  if (linetween_) CheckFront();
}

void LineFollower::OnTriggerEnter(engine::Collider* other) {
  if (finished || !other || !other->CompareTag("StartPos")) return;
  firstpos = other->transform()->position();
  finished = true;
}

void LineFollower::OnMouseDown() {
  if (!finished) return;
  if (forwardDetector && !forwardDetector->CanMoveForward()) {
    carState = CarState::CantMove;
    CleanLines();
    Show(SmokeFX, false);
    return;
  }
  carState = CarState::CanMove;
  // The new route replaces whatever moved the car: a queue step, a route's end, the way home.
  StopTweenedMoves();
  if (snappedalready) FreeCells();
  CleanLines();
  StartDrawing();
  clicked_ = true;
  CloseMainCollision();
  Show(SmokeFX, false);
}

void LineFollower::ReportState(engine::StateReport& report) {
  static constexpr const char* kStates[] = {"Moving", "CanMove", "CantMove", "Selected"};
  report.Set("state", kStates[static_cast<int>(carState)]);
  report.Set("side", spawnSide == ShipSide::UpSide ? "UpSide" : "DownSide");
}

void LineFollower::MoveToPos(engine::Transform* target) {
  if (target) StepTo(target->position());
}

void LineFollower::MoveToPosSmall(const engine::Vector3& target) {
  StepTo(target);
}

void LineFollower::StepTo(const engine::Vector3& target) {
  if (linetween_) return;
  carState = CarState::Moving;
  Show(SmokeFX, true);
  // Tagged with the car's own never-reused id, so no two cars' steps share a tag.
  id_ = static_cast<int>(gameObject()->id() & 0x7fffffff);
  linetween_ = true;
  engine::Handle<LineFollower> car(this);
  stepTween_ = engine::Tweens::Move(transform(), target, kStepSeconds)
                   ->SetEase(engine::Ease::OutCirc)
                   ->SetId(id_)
                   ->OnUpdate([car] {
                     if (car) car->CheckFront();
                   });
}

void LineFollower::StartMovement() {
  if (!lineToFollow || !clicked_) return;
  if (NewPathSystem* route = lineToFollow->GetComponent<NewPathSystem>()) {
    route->SetLastPos(carData ? carData->SizeZ : 0);
    finalpos_ = route->finalpos;
  }
  TryIt();
  clicked_ = false;
}

void LineFollower::DiscardRoute() {
  clicked_ = false;
  if (!snappedalready) return;
  // A car that had parked stands where the press found it: judged there again, it takes
  // back its free cells and stands as a parked car does.
  SetEnabled(true);
  CheckForward(true);
}

void LineFollower::GetBackToLast() {
  StopTweenedMoves();
  movingWithTween = true;
  Switch(mainCollider, false);
  Switch(crashCollider, false);
  if (!snappedalready && shipdetector) shipdetector->SetEnabled(true);
  engine::Handle<LineFollower> car(this);
  homeMove_ = engine::Tweens::Move(transform(), firstpos, kHomeMoveSeconds);
  homeTurn_ = engine::Tweens::Rotate(transform(), BankHeading(spawnSide), kHomeTurnSeconds)
                  ->OnComplete([car] {
                    if (car) car->OpenMainCollision();
                  });
}

void LineFollower::OpenMainCollision() {
  OpenTireFX();
  CleanLines();
  wayPoints.clear();
  OpenJustCollision();
  if (snappedalready) CheckForward(true);
}

void LineFollower::CloseALlCollisions() {
  Switch(mainCollider, false);
  Switch(crashCollider, false);
  if (shipdetector) shipdetector->SetEnabled(false);
}

void LineFollower::CloseMainCollision() {
  Switch(mainCollider, false);
  Switch(crashCollider, true);
  if (shipdetector) shipdetector->SetEnabled(false);
}

void LineFollower::OpenJustCollision() {
  Switch(mainCollider, true);
  Switch(crashCollider, false);
  if (shipdetector) shipdetector->SetEnabled(false);
  movingWithTween = false;
}

engine::Vector3 LineFollower::Current(int index) const {
  return wayPoints[index];
}

void LineFollower::CleanLines() {
  if (lineToFollow) gameObject()->world().Destroy(lineToFollow->gameObject());
  lineToFollow.reset();
}

void LineFollower::OpenTireFX() {
  for (const engine::Handle<engine::GameObject>& tyre : TireFX) Show(tyre, true);
}

void LineFollower::CloseTireFX() {
  for (const engine::Handle<engine::GameObject>& tyre : TireFX) Show(tyre, false);
}

void LineFollower::MoveToLine(engine::Transform* target) {
  if (!target) return;
  carState = CarState::Moving;
  Show(SmokeFX, true);
  engine::Handle<LineFollower> car(this);
  engine::Tweens::Move(transform(), target->position(), 1.0f)->OnComplete([car] {
    if (!car) return;
    car->carState = CarState::CanMove;
    Show(car->SmokeFX, false);
  });
}

void LineFollower::CheckForward(bool value) {
  carState = CarState::CanMove;
  OpenJustCollision();
  // The footprint looks for the deck cells where they are now: a ferry that set off this
  // frame has already moved its deck, and a car must not park where a cell has just been.
  engine::Physics::SyncTransforms();
  if (HaloMover && HaloMover->CanFit()) {
    Park();
    return;
  }
  CleanLines();
  carState = CarState::CanMove;
  Show(SmokeFX, false);
  CloseTireFX();
  // A car that had parked stays where its route ended; one that never did goes home.
  if (!snappedalready) GetBackToLast();
}

void LineFollower::FreeCells() {
  for (const engine::Handle<Grid>& cell : filledCells_) {
    if (cell && cell->isFilled()) cell->UnFill();
  }
  filledCells_.clear();
}

void LineFollower::Park() {
  HaloMover->Paint(true);
  filledCells_.clear();
  for (const engine::Handle<engine::GameObject>& square : HaloMover->squaresArray) {
    if (Grid* cell = CellUnder(square)) filledCells_.push_back(cell);
  }
  CleanLines();
  snappedalready = true;
  const engine::Vector3 cell = HaloMover->GridPos();
  parkedgrid_ = engine::Vector3(cell.x, transform()->position().y, cell.z);
  firstpos = parkedgrid_;
  Show(SmokeFX, false);
  engine::Debug::Log("Somehow i get here");
  if (!called_) {
    if (LineController) LineController->RemoveFromQueue(gameObject());
    called_ = true;
  }
  Vandrel::Managers::Haptic::Light();
  // Parked on a ferry's deck after the view went back to the map: it boards that ferry, or
  // the ferry would sail off and leave it standing on the water.
  ShipController* deck = nullptr;
  for (const engine::Handle<Grid>& cell : filledCells_) {
    if (cell && !deck) deck = cell->GetComponentInParent<ShipController>();
  }
  if (deck) deck->TakeParkedCar(gameObject());
}

void LineFollower::StartDrawing() {
  engine::Prefab* route = carData ? carData->lineRendererPrefab.get() : nullptr;
  if (!route) {
    engine::Debug::Log("LineFollower " + name() + ": the car data has no route line");
    return;
  }
  engine::GameObject* line = route->Instantiate(transform()->position(), transform()->rotation());
  if (!line) return;
  lineToFollow = line->GetComponent<engine::LineRenderer>();
  NewPathSystem* drawing = line->GetComponent<NewPathSystem>();
  if (!drawing) {
    engine::Debug::Log("LineFollower " + name() + ": the route line has no NewPathSystem");
    return;
  }
  drawing->behaviour = this;
  drawing->lineFollower = this;
  drawing->EnableDraw();
}

void LineFollower::StopTweenedMoves() {
  stepTween_.Kill();
  endMove_.Kill();
  endTurn_.Kill();
  homeMove_.Kill();
  homeTurn_.Kill();
  // Nothing tweens the car any more, so nothing holds its route back.
  movingWithTween = false;
}

void LineFollower::TryIt() {
  wayPoints.clear();
  if (lineToFollow) {
    const int count = std::min(lineToFollow->positionCount(), kMostWayPoints);
    wayPoints.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) wayPoints.push_back(lineToFollow->GetPosition(i));
  }
  completed_ = false;
  endPointReached = false;
  currentPoint = 0;
}

void LineFollower::CheckFront() {
  if (!linetween_ || !forwardDetector || forwardDetector->CanMoveLine()) return;
  // Stopped where it stands: the step neither completes nor runs again.
  stepTween_.Kill();
  linetween_ = false;
}

void LineFollower::DriveOneFrame() {
  if (!carData) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 point = wayPoints[currentPoint];
  engine::Transform* car = transform();
  engine::Vector3 ahead = point - car->position();
  ahead.y = 0;
  // Straight above or below the point there is no heading to turn to: keep the present one.
  const engine::Quaternion facing =
      engine::Quaternion::LookRotationOr(ahead, engine::Vector3::up(), car->rotation());
  car->SetRotation(engine::Quaternion::Slerp(car->rotation(), facing, carData->turnSpeed * dt));
  const float step = carData->moveSpeed * dt;
  car->SetPosition(engine::Vector3::MoveTowards(car->position(), point, step));
  if ((point - car->position()).sqrMagnitude() < step * step) AdvancePoint();
}

void LineFollower::AdvancePoint() {
  ++currentPoint;
  if (currentPoint < static_cast<int>(wayPoints.size())) {
    carState = CarState::Moving;
    Show(SmokeFX, true);
    ShortenLine();
    return;
  }
  endPointReached = true;
  if (CrashController* crash = GetComponent<CrashController>()) crash->Stop();
  engine::Handle<LineFollower> car(this);
  endMove_ = engine::Tweens::Move(transform(), finalpos_, kEndMoveSeconds);
  endTurn_ = engine::Tweens::Rotate(transform(), BankHeading(spawnSide), kEndTurnSeconds)
                 ->OnComplete([car] {
                   if (car) car->CheckForward(true);
                 });
  if (justOnce) {
    completed_ = true;
  } else {
    currentPoint = 0;
  }
}

void LineFollower::ShortenLine() {
  if (!lineToFollow) return;
  const NewPathSystem* route = lineToFollow->GetComponent<NewPathSystem>();
  if (!route) return;
  const std::vector<engine::Vector3>& shown = route->piontsForDraw;
  const int left = std::max(0, static_cast<int>(shown.size()) - currentPoint);
  lineToFollow->SetPositionCount(left);
  for (int i = 0; i < left; ++i) lineToFollow->SetPosition(i, shown[currentPoint + i]);
}

engine::Vector3 LineFollower::Prevoius(int index) const {
  return index == 0 ? wayPoints.back() : wayPoints[index - 1];
}

engine::Vector3 LineFollower::Next(int index) const {
  return index + 1 == static_cast<int>(wayPoints.size()) ? wayPoints.front() : wayPoints[index + 1];
}
