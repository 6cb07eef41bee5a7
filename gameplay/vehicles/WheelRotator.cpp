#include "gameplay/vehicles/WheelRotator.h"

#include "gameplay/vehicles/LineFollower.h"

void WheelRotator::LateUpdate() {}
