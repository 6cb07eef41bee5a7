/*
 * Hands itself to the level manager on Awake, which begins the load, or logs its name when no
 * manager is set.
 */
#include "framework/levels/LevelLoader.h"

#include "engine/core/Debug.h"
#include "framework/levels/LevelManager.h"

namespace Vandrel::Managers::Scene {

void LevelLoader::Awake() {
  if (!levelManager) {
    engine::Debug::Log("LevelLoader: no level manager is set on " + name());
    return;
  }
  levelManager->Initialize(this);
}

}  // namespace Vandrel::Managers::Scene
