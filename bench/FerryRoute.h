// A drawn route for a bench ferry: a loop round a circle beside it, as the drawer leaves a
// finished route, handed to the ferry's follower so it starts sailing.
#pragma once

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"
#include "gameplay/ferries/ShipData.h"
#include "gameplay/ferries/ShipDrawer.h"
#include "gameplay/ferries/ShipFollower.h"

namespace bench {

constexpr int kRoutePoints = 500;      // the most a ferry follows
constexpr float kPointSpacing = 0.8f;  // the route line's own spacing
constexpr float kLoopRadius = 4.0f;

// Gives a ferry a route of kRoutePoints points round a circle of kLoopRadius whose centre
// lies kLoopRadius along +x from the ferry.
inline void SailLoop(ShipFollower* follower) {
  engine::Transform* ferry = follower->transform();
  engine::GameObject* line =
      follower->shipData->lrprefab->Instantiate(ferry->position(), ferry->rotation());
  auto* drawer = line->GetComponent<ShipDrawer>();
  const engine::Vector3 centre = ferry->position() + engine::Vector3(kLoopRadius, 0, 0);
  const float step = kPointSpacing / kLoopRadius;
  for (int n = 1; n <= kRoutePoints; ++n) {
    const float angle = static_cast<float>(M_PI) + step * n;
    const engine::Vector3 point(centre.x + kLoopRadius * std::cos(angle), 0,
                                centre.z + kLoopRadius * std::sin(angle));
    drawer->pionts.push_back(point);
    drawer->piontsForDraw.emplace_back(point.x, -0.5f, point.z);
  }
  drawer->lineRender->SetPositionCount(kRoutePoints);
  drawer->lineRender->SetPositions(drawer->piontsForDraw);
  drawer->lineRender->SetEnabled(true);
  follower->lineToFollow = drawer->lineRender;
  follower->clicked = true;
  follower->StartMovement();
  drawer->SetEnabled(false);
}

}  // namespace bench
