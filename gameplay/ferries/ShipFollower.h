#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/vehicles/CarState.h"

class ShipController;
class ShipData;
class ShipDrawer;

// A ferry's route follower: a press starts a route drawing, the release hands it over, and
// the ferry follows it point by point until its end or until a port docks it.
class ShipFollower : public engine::Component {
 public:
  ShipFollower();

  // Takes the route (none yet) and joins the menu's list of ferries.
  void Start() override;
  // Leaves the menu's list of ferries.
  void OnDestroy() override;
  // A press on the map: wake, new route line, drawing starts.
  void OnMouseDown() override;
  // Follows the route one frame.
  void Update() override;

  // The drawer released a route: follow it.
  void StartMovement();
  // Stops the wake and destroys the route line, if any.
  void CleanLines();
  // After `delay` (real time): logs "Trying", marks the ferry arrived, reports drawing state.
  void Test(float delay);
  // After `delay` (real time): PlayerDrawing if another ferry still moves, else DrawingStopped.
  void CheckDrawing(float delay);
  // Route points by index; the neighbours wrap around.
  engine::Vector3 Current(int index) const;
  engine::Vector3 Prevoius(int index) const;
  engine::Vector3 Next(int index) const;
  // A Bezier subdivision of the route (no caller in the game).
  std::vector<engine::Vector3> SplitVertex(int numSplit);
  // Copies at most 500 points of the route line into wayPoints.
  void TryIt();
  // Passes a route point: on to the next one, or stop at the end.
  void IncreaseIndex();
  // The drawer let go of a route too short to sail: the wake stops and the ferry stands.
  void DropRoute();
  // Whether the ferry is sailing a route: set off, and not yet at its end or in a port.
  bool sailing() const { return !wayPoints.empty() && !endPointReached; }

  engine::Handle<ShipData> shipData;                  // speeds and the route-line template
  engine::Handle<engine::LineRenderer> lineToFollow;  // the current route line
  bool justOnce = true;                               // the route ends at its last point
  bool completed = false;                             // the route was followed to its end
  int iterations = 10;                                // t = i / iterations of SplitVertex
  std::vector<engine::Vector3> wayPoints;             // the route being followed
  int currentPoint = 0;                               // index of the waypoint being approached
  bool endPointReached = false;                       // following has stopped
  bool clicked = false;                               // a press started a route not yet taken over
  CarState carState = CarState::Moving;               // Moving between points, CanMove once stopped
  engine::Handle<ShipDrawer> LineController;          // nothing reads it
  engine::Handle<ShipController> Ship;                // this ferry's controller
  bool touchStartedOnPlayer = false;                  // nothing reads it
  engine::Handle<engine::GameObject> Bubbles;         // the wake effect
  int i = 1;                                          // see iterations

 private:
  // Starts or stops the wake effect.
  void PlayWake(bool play);
  // Shows the route points not yet passed on the route line.
  void ShowRemainingRoute();
  // PlayerDrawing while another ferry is under way, DrawingStopped otherwise.
  static void ReportDrawingState();
};
