#include "gameplay/vehicles/LineController.h"

#include "gameplay/vehicles/QueueScriptable.h"

void LineController::OnSceneLoadComplete() {}

void LineController::OnEnable() {}

void LineController::SpawnCars() {}

void LineController::CheckSpaces() {}

void LineController::CheckOthers(int delayindex) {}

void LineController::RemoveFromQueue(engine::GameObject* refcar) {}
