/*
 * Logs the level object's name when the scene-load callback reaches it.
 */
#include "framework/levels/LevelPrefab.h"

#include "engine/core/Debug.h"

namespace Vandrel::Managers::Scene {

void LevelPrefab::OnSceneLoadComplete() {
  engine::Debug::Log("Initalized Level: " + name());
}

}  // namespace Vandrel::Managers::Scene
