#include "gameplay/scenery/CameraController.h"

void CameraController::FixedUpdate() {}
