/*
 * Makes this ferry the active ship, then raises the zoom with the close-up index for its side. The
 * order matters because CameraSystem aims at ActiveShip; a ferry without a controller counts as
 * bottom side.
 */
#include "gameplay/ferries/ShipFocus.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/levels/GameManager.h"
#include "gameplay/ferries/ShipController.h"

void ShipFocus::TriggerCam() {
  using Vandrel::Managers::MainManager;
  MainManager* hub = MainManager::Instance();
  if (hub && hub->gameManager) hub->gameManager->ActiveShip = gameObject();
  auto* ship = GetComponent<ShipController>();
  const bool top = ship && ship->ShipSide == ShipSide::UpSide;
  Vandrel::Managers::Events::EventRunner::ZoomIn(
      std::make_shared<Vandrel::Managers::Events::IntArgs>(top ? camindexTop : camindexBottom));
}
