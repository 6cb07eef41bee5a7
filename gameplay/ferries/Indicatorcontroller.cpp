#include "gameplay/ferries/Indicatorcontroller.h"

#include "framework/core/MainManager.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/scenery/CameraSystem.h"

void Indicatorcontroller::OnEnable() {
  Vandrel::Managers::MainManager* hub = Vandrel::Managers::MainManager::Instance();
  const CameraSystem* cameras = hub ? hub->cameraSystem.get() : nullptr;
  if (!cameras || !shipController) return;
  // The anchor across the water from the side the ferry takes its cars on.
  pos = shipController->ShipSide == ShipSide::DownSide ? cameras->TopPos : cameras->BottomPos;
}

void Indicatorcontroller::LateUpdate() {
  if (pos) transform()->LookAt(*pos);
}
