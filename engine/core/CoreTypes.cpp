/*
 * Describes the core types for content loading, with Component registered before Transform, which
 * names it as its base.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void RegisterCoreTypes() {
  RegisterType<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
  RegisterType<Component>("Component").info().create = nullptr;
  RegisterType<Transform, Component>("Transform");
  RegisterType<Asset>("Asset");
}

}  // namespace engine
