#pragma once

namespace Vandrel {

// Registers the level flow for content: KTMonoBehaviour (the base of level components, with
// its priorityLevel), the LevelTypes enum, the SceneReference record, the LevelManager asset,
// LevelLoader, LevelPrefab, SceneLoader and GameManager. Registering again replaces the
// earlier descriptions.
void RegisterLevelsTypes();

}  // namespace Vandrel
