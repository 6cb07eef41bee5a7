#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"

namespace engine {
struct RaycastHit;
}
class LineFollower;

// The route line of one press on a car: while the pointer is held it records the ground
// points under the finger, shows them as a line and tracks where the route will end (the
// deck cell under the finger); on release it hands the route to the car or discards it.
class NewPathSystem : public engine::Component {
 public:
  NewPathSystem();

  // Takes the object's own line renderer.
  void Awake() override;
  // Starts drawing: points may be added, the line shows and the car's follower pauses.
  void EnableDraw();
  // The drawing step while the pointer is held, and the release.
  void Update() override;
  // Fixes the route's end at the last tracked end point; `SizeZ` has no effect.
  void SetLastPos(int SizeZ);
  // Distance from the last recorded point to `point`, or infinity when there is none.
  float Distancetolastpiont(const engine::Vector3& point) const;
  // Runs the route-finished notification with the recorded points.
  void AddStufff();

  engine::Handle<engine::Component> behaviour;      // the car's follower, off while drawing
  engine::Handle<engine::LineRenderer> lineRender;  // this object's line renderer
  std::function<void(const std::vector<engine::Vector3>&)> onnewpathcreat;  // route finished
  bool drawLine = false;                       // points may still be added
  engine::Handle<LineFollower> lineFollower;   // the car being routed
  std::vector<engine::Vector3> pionts;         // the logical route, height 0
  std::vector<engine::Vector3> piontsForDraw;  // the displayed route, one per logical point
  engine::LayerMask layerMask;                 // what the pointer ray can hit
  engine::Vector3 lastpos;                     // where the route ends if released now
  engine::Vector3 firstpos;                    // nothing reads it
  engine::Vector3 finalpos;                    // the route's end once fixed

 private:
  // One frame of drawing: the ground under the finger may add a point and moves the end.
  void DrawStep();
  // Records a ground point and its displayed copy, clamped near a never-parked car's start.
  void AddPoint(const engine::Vector3& ground);
  // Where the route would end if released over this hit.
  void TrackEnd(const engine::RaycastHit& hit);
  // The finger is up: a long enough route is handed to the car, a short one is dropped.
  void Release();
};
