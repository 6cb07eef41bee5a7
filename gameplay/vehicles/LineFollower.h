#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/vehicles/CarState.h"
#include "gameplay/vehicles/ShipSide.h"

class CarScriptables;
class ForwardDetectors;
class Grid;
class LineController;
class MoveObjects;
class ShipFollower;

// The controller on every car: steps the car up its waiting line, makes it pressable once
// it reached the start of the line, starts a route drawing on a press, drives the drawn
// route, and at the route's end parks the car on the deck cells under its footprint or
// sends it back. It also switches the car's colliders and effects between these phases.
class LineFollower : public engine::Component {
 public:
  // Takes the (empty) route: nothing to drive yet.
  void Start() override;
  // Drives the route one frame, and stops a queue step whose way got blocked.
  void Update() override;
  // Entering the "StartPos" trigger makes the car pressable and sets its home.
  void OnTriggerEnter(engine::Collider* other) override;
  // A press: starts a new route drawing when the way ahead is clear.
  void OnMouseDown() override;
  // The state dump: the car's state and bank.
  void ReportState(engine::StateReport& report) override;

  // Queue step toward a transform's present position (1.5 s, out-circ, stops when blocked).
  void MoveToPos(engine::Transform* target);
  // Queue step toward a point.
  void MoveToPosSmall(const engine::Vector3& target);
  // The route line was released with three or more points: drive it.
  void StartMovement();
  // Sends the car home (its start point, or its parking point once it has parked).
  void GetBackToLast();
  // Standing colliders after going home or on zoom to a ferry; re-judges a parked car.
  void OpenMainCollision();
  // Every collider off: the car rides a ferry on the map.
  void CloseALlCollisions();
  // Driving colliders: drawing and driving a route.
  void CloseMainCollision();
  // Standing colliders, and route driving resumes.
  void OpenJustCollision();
  // The route point at `index`.
  engine::Vector3 Current(int index) const;
  // Destroys the current route line, if any.
  void CleanLines();
  // Shows or hides the tyre effects.
  void OpenTireFX();
  void CloseTireFX();
  // A plain 1 s move to a transform (no caller in the game).
  void MoveToLine(engine::Transform* target);
  // Judges the route's end: parks on free cells, else goes home or stays.
  void CheckForward(bool value);
  // The route line was released too short and is gone: a car that had parked is judged
  // again where it stands.
  void DiscardRoute();
  // Frees the deck cells this car filled when it parked, and only those.
  void FreeCells();

  engine::Handle<CarScriptables> carData;             // the car type's data
  engine::Handle<engine::LineRenderer> lineToFollow;  // the current route line
  bool justOnce = true;                               // the route is driven once
  int iterations = 10;                                // nothing reads it
  std::vector<engine::Vector3> wayPoints;  // the points being driven, copied from the line
  int currentPoint = 0;                    // index of the point being driven to
  bool endPointReached = false;            // the last point was reached
  engine::Handle<ForwardDetectors> forwardDetector;  // the forward sensors
  CarState carState = CarState::Moving;              // see CarState (authored start value)
  engine::Handle<::LineController> LineController;   // the line the car waits in
  engine::Handle<MoveObjects> HaloMover;             // the car's footprint
  engine::Vector3 firstpos;     // the car's home: its start point, later its parking point
  bool finished = false;        // reached the start of its line; may be pressed
  bool snappedalready = false;  // has parked at least once
  engine::Handle<engine::GameObject> SmokeFX;  // smoke while stepping or driving
  ShipSide spawnSide = ShipSide::DownSide;     // the car's bank; gives its final heading
  std::vector<engine::Handle<engine::BoxCollider>> mainCollider;   // the standing colliders
  std::vector<engine::Handle<engine::BoxCollider>> crashCollider;  // the driving colliders
  bool movingWithTween = false;  // a tweened move is running; route driving pauses
  engine::Handle<engine::BoxCollider> shipdetector;  // on while going home or leaving a ferry
  engine::Handle<ShipFollower> ship;                 // the ferry whose deck trigger the car is in
  std::vector<engine::Handle<engine::GameObject>> TireFX;  // tyre effects

  // Private state, readable for the car's other components and tests.
  bool completed() const { return completed_; }
  bool clicked() const { return clicked_; }
  bool linetween() const { return linetween_; }
  bool called() const { return called_; }
  const engine::Vector3& parkedgrid() const { return parkedgrid_; }
  // The end of the route being driven, fixed when it started.
  const engine::Vector3& routeEnd() const { return finalpos_; }
  // The deck cells this car filled at its last parking and still holds.
  const std::vector<engine::Handle<Grid>>& filledCells() const { return filledCells_; }

 private:
  // Starts a queue step toward a point unless one ran already.
  void StepTo(const engine::Vector3& target);
  // Copies at most 500 displayed points of the route line into wayPoints.
  void TryIt();
  // Stops the queue step where it is once the way ahead is blocked.
  void CheckFront();
  // Turns and moves one frame toward the current route point.
  void DriveOneFrame();
  // Passes a route point: on to the next, or the end move, turn and judgement.
  void AdvancePoint();
  // The drawn line shows the displayed route from the point being driven to on.
  void ShortenLine();
  // Fills the cells under the footprint, makes the parking point home, leaves the line once.
  void Park();
  // Makes a route line from the car data and hands it the drawing.
  void StartDrawing();
  // Kills the queue step, the route's end move and turn and the way home.
  void StopTweenedMoves();
  // The neighbouring route points (wrapping).
  engine::Vector3 Prevoius(int index) const;
  engine::Vector3 Next(int index) const;

  bool completed_ = false;         // the route has been driven (per-frame work stops)
  bool clicked_ = false;           // a press created a line that has not started yet
  engine::Vector3 parkedgrid_;     // the parking point
  int id_ = 0;                     // tag of the current queue-step tween
  engine::TweenHandle stepTween_;  // the current queue step
  engine::TweenHandle endMove_;    // the last move onto the route's end
  engine::TweenHandle endTurn_;    // the turn to the bank's heading at the route's end
  engine::TweenHandle homeMove_;   // the move home
  engine::TweenHandle homeTurn_;   // the turn to the bank's heading on the way home
  engine::Vector3 finalpos_;       // the route's end, copied from the line as the drive starts
  std::vector<engine::Handle<Grid>> filledCells_;  // the cells filled at the last parking
  bool linetween_ = false;  // a queue step started and was not stopped by a blocked way
  bool called_ = false;     // the car has already left its line
};
