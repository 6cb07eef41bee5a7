#pragma once

namespace engine {

// Registers the engine's own content types - GameObject (with SetActive for editor-bound
// calls), Transform, Component, Asset, Prefab - and the resource loaders the engine
// provides (AudioClip from .wav). Engine modules add their registration function to the
// list in EngineTypes.cpp, so the content loader knows every engine type before its first
// load. The framework and the gameplay register their own types from their start-up.
class EngineTypes {
 public:
  // Registers everything once; later calls do nothing.
  static void Register();
};

}  // namespace engine
