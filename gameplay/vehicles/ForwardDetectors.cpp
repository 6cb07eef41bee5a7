#include "gameplay/vehicles/ForwardDetectors.h"

#include "gameplay/vehicles/Detector.h"

bool ForwardDetectors::CanMoveForward() {
  return true;
}

bool ForwardDetectors::CanMoveLine() {
  return true;
}
