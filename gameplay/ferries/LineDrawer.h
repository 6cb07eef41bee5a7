#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/TweenHandle.h"

class ShipController;

// A second way to route a ferry: markers dropped on the water while dragging from the
// ferry, then constant-speed moves from marker to marker.
class LineDrawer : public engine::Component {
 public:
  // Draws the tween id number and resets the route.
  void Start() override;
  // A press on a routable ferry on the map: a new line from the ferry.
  void OnMouseDown() override;
  // Places markers while held; starts the movement on release.
  void Update() override;

  // Starts the movement toward the first marker.
  void UnClick();
  // Arrived at a marker: on to the next one, or the end.
  void SetNext();
  // Moves to the current marker; then SetNext (true) or ClearList (false).
  void Move(bool setNext);
  // At the last marker: removes markers and line, routable again.
  void ClearList();
  // Destroys every marker.
  void DestroyWaypoints();

  engine::Handle<engine::Prefab> lrprefab;  // the route line template
  engine::Handle<engine::LineRenderer> lr;  // the current route's line
  int currentWayPoint = 0;                  // the marker being moved to
  int wayIndex = 1;                         // where the next marker goes into the line
  bool touchStartedOnPlayer = false;        // a drag started on this ferry
  std::vector<engine::Handle<engine::GameObject>> wayPoints;  // the markers, in order placed
  engine::Handle<engine::Prefab> wayPoint;                    // one marker
  bool clicked = false;                                       // a press waits for its release
  int idnumber = 0;                                           // tween id number, 0..4999
  engine::LayerMask layerMask;                                // what the pointer ray may hit
  float distanceThreshold = 0;                                // minimum spacing of markers
  int distanceray = 0;                                        // the pointer ray's length
  engine::Handle<ShipController> Ship;                        // the ferry's controller

 private:
  // Places a marker under the pointer when it is far enough from the last one.
  void PlaceMarkerUnderPointer();
  // Turns the ferry toward marker `currentWayPoint` over 0.5 s.
  void TurnToward();
  // Where marker `index` lies (the ferry's own position if it is gone).
  engine::Vector3 MarkerPosition(int index) const;
  // Removes line and markers, resets the route and makes the ferry routable again.
  void EndRoute();

  engine::TweenHandle move_;  // the move to the current marker
  engine::TweenHandle turn_;  // the turn toward it
  bool moving_ = false;       // the ferry is sailing its markers
  int docking_ = 0;           // the ferry's docking count when it set off
};
