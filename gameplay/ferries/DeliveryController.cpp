#include "gameplay/ferries/DeliveryController.h"

#include "gameplay/vehicles/QueueScriptable.h"

void DeliveryController::OnSceneLoadComplete() {}

void DeliveryController::Update() {}

void DeliveryController::Delivered(const engine::EventArgsPtr& args) {}

void DeliveryController::CheckDeliveryStatus() {}

void DeliveryController::CloseSlider() {}
