#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// Moves its object once through its waypoints at a fixed speed on game time, each leg shaped
// by an authored curve, and stays on the last one.
class WaypointTest : public engine::Component {
 public:
  // Sets out for the first waypoint.
  void Start() override;

  int currentWaypoint() const { return currentWaypoint_; }

  std::vector<engine::Handle<engine::Transform>> waypoints;  // the points to visit, in order
  float speed = 5;                                           // units per second
  engine::AnimationCurve curve;                              // leg progress 0..1 to a weight

 private:
  engine::Routine FollowWaypoints();

  int currentWaypoint_ = 0;  // the next waypoint
};
