#pragma once

namespace engine {

// How a scene load treats the scenes already loaded.
enum class LoadSceneMode {
  Single,    // unload every other scene when the new one activates; it becomes active
  Additive,  // keep them; the active scene stays
};

}  // namespace engine
