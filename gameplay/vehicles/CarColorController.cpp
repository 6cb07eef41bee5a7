#include "gameplay/vehicles/CarColorController.h"

void CarColorController::Start() {
  ChangeMaterial();
}

void CarColorController::ChangeMaterial() {}
