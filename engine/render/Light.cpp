/*
 * Registers the light with its world's Renderer on enable and takes it out again on disable.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void Light::OnEnable() {
  gameObject()->world().Service<Renderer>().Add(this);
}

void Light::OnDisable() {
  gameObject()->world().Service<Renderer>().Remove(this);
}

}  // namespace engine
