/*
 * Registers Prefab with the type system as a kind of Asset.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Prefab.h"

namespace engine {

void RegisterSceneTypes() {
  RegisterType<Prefab, Asset>("Prefab");
}

}  // namespace engine
