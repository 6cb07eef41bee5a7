/*
 * Asks the settings for the vibration switch at every pulse and caches nothing, so a change of the
 * switch counts from the next pulse.
 */
#include "framework/services/Haptic.h"

#include "engine/device/Haptics.h"
#include "framework/core/MainManager.h"
#include "framework/services/SettingsManager.h"

namespace Vandrel::Managers {

bool Haptic::Allowed() {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->settingsManager) return true;
  return hub->settingsManager->VibOn();
}

void Haptic::Impact(engine::HapticImpact strength) {
  if (Allowed()) engine::Haptics::Impact(strength);
}

}  // namespace Vandrel::Managers
