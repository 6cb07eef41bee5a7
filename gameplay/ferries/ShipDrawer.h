#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"

class ShipFollower;

// A ferry's route line: turns the pointer's drag across the water into route points and
// hands the route to the ferry on release.
class ShipDrawer : public engine::Component {
 public:
  ShipDrawer();

  // Takes the object's own line renderer.
  void Awake() override;
  // Starts drawing: points may be added, the line shows and the ferry's follower pauses.
  void EnableDraw();
  // Records points while the pointer is held; hands the route over on release.
  void Update() override;
  // Distance from the last route point to `point`, or infinity when there is none.
  float Distancetolastpiont(const engine::Vector3& point) const;
  // Runs the route-finished notification with the route points.
  void AddStufff();

  engine::Handle<engine::Component> behaviour;      // the ferry's follower, paused while drawing
  engine::Handle<engine::LineRenderer> lineRender;  // this object's line renderer
  std::function<void(const std::vector<engine::Vector3>&)> onnewpathcreat;  // route finished
  bool drawLine = false;                                                    // points may be added
  engine::Handle<ShipFollower> shipFollower;   // the ferry whose route this is
  std::vector<engine::Vector3> pionts;         // route points, height 0
  std::vector<engine::Vector3> piontsForDraw;  // displayed points, height -0.5
  engine::LayerMask layerMask;                 // what the pointer ray may hit
  float distanceThreshold = 0;                 // minimum spacing of route points

 private:
  // Adds the water point under the pointer when it is far enough from the last one.
  void AddPointUnderPointer();
  // The finger lifted: the ferry sails a route of three points or more, else the line goes.
  void Release();
};
