#include "gameplay/vehicles/CrashController.h"

#include "gameplay/vehicles/LineFollower.h"

void CrashController::OnTriggerEnter(engine::Collider* other) {}

void CrashController::Stop() {}
