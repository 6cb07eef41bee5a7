/*
 * Finds an operation's scene by handle on each call, so no pointer to a removed scene is kept.
 */
#include "engine/scene/SceneOperation.h"

#include "engine/core/World.h"

namespace engine {

Scene* SceneOperation::scene() const {
  World* world = World::Current();
  if (!world || sceneHandle_ == 0) return nullptr;
  for (Scene* scene : world->scenes()) {
    if (scene->handle() == sceneHandle_) return scene;
  }
  return nullptr;
}

}  // namespace engine
