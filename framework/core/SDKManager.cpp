/*
 * Subscribes the level start, fail and success handlers to the hub's event bus, which must exist
 * first.
 */
#include "framework/core/SDKManager.h"

#include "framework/core/MainManager.h"

namespace Vandrel::Managers {

void SDKManager::Initialize() {
  if (isInitialized) return;
  EventManager* bus = MainManager::Bus("SDKManager.Initialize");
  // Leaves isInitialized false, so a later call can still register once the bus exists.
  if (!bus) return;
  bus->Register(EventTypes::LevelStart,
                Events::EventHandler::Of(this, &SDKManager::LogLevelStartEvent), false);
  bus->Register(EventTypes::LevelFail,
                Events::EventHandler::Of(this, &SDKManager::LogLevelFailEvent), false);
  bus->Register(EventTypes::LevelSuccess,
                Events::EventHandler::Of(this, &SDKManager::LogLevelCompleteEvent), false);
  isInitialized = true;
}

}  // namespace Vandrel::Managers
