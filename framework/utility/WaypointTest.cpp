/*
 * Walks the waypoint list in one coroutine, which Start launches and which resumes once per frame
 * during a leg.
 */
#include "framework/utility/WaypointTest.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"

void WaypointTest::Start() {
  StartRoutine(FollowWaypoints());
}

engine::Routine WaypointTest::FollowWaypoints() {
  while (currentWaypoint_ < static_cast<int>(waypoints.size())) {
    engine::Transform* waypoint = waypoints[currentWaypoint_].get();
    const engine::Vector3 start = transform()->position();
    // A waypoint that is gone is passed over where the object stands.
    const engine::Vector3 target = waypoint ? waypoint->position() : start;
    // A leg of 10 units at speed 5 takes 2 s; one of zero length skips the inner loop without
    // waiting a frame.
    const float time = engine::Vector3::Distance(start, target) / speed;
    float elapsed = 0;
    while (elapsed < time) {
      const float w = curve.Evaluate(engine::Mathf::Clamp01(elapsed / time));
      transform()->SetPosition(start + (target - start) * w);
      elapsed += engine::Time::deltaTime();
      co_await engine::NextFrame{};
    }
    // Lands exactly on the target, whatever the curve's last weight was.
    transform()->SetPosition(target);
    ++currentWaypoint_;
  }
}
