#include "gameplay/vehicles/WheelRotator.h"

#include "gameplay/vehicles/LineFollower.h"

void WheelRotator::LateUpdate() {
  const LineFollower* car = lineFollower.get();
  if (!car) return;
  const int next = car->currentPoint + 1;
  if (!car->wayPoints.empty() && next < static_cast<int>(car->wayPoints.size()) &&
      car->carState == CarState::Moving) {
    transform()->LookAt(car->Current(next));
    return;
  }
  if (transform()->childCount() > 0) {
    transform()->GetChild(0)->SetEulerAngles(engine::Vector3::zero());
  }
}
