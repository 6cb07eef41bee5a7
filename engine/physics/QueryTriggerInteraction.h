#pragma once

namespace engine {

// Whether a raycast may hit trigger colliders. Raycasts leave triggers out unless asked.
enum class QueryTriggerInteraction {
  Ignore,   // only solid colliders are hit
  Collide,  // trigger colliders are hit as well
};

}  // namespace engine
