#pragma once

namespace engine {

// Registers the scene module's content types: Prefab, the object template a
// "*.template.json" file loads as. Registering again replaces the earlier description.
void RegisterSceneTypes();

}  // namespace engine
