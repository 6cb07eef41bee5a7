#pragma once

namespace engine {

// Registers the engine's own content types - GameObject (with SetActive for editor-bound
// calls), Transform, Component, Asset, Prefab, the audio types - and every module's
// components, data assets and resource loaders (PhysicsTypes, RenderTypes, UITypes,
// AnimTypes, VcamTypes, DeviceTypes), so the content loader knows every engine type before
// its first load. The framework and the gameplay register their own types from their
// start-up.
//
// How content names the engine's resources and assets (all content paths):
//   sprites and textures   "sprites/Coin.png"             a PNG file; a Sprite is the whole image
//   meshes                 "meshes/Cube.mesh.json"        {"primitive": "Cube"}: a built-in shape
//   materials              "materials/Deck.material.json" shader, colours by property name,
//                                                         numbers, main texture, render queue
//   sounds                 "audio/Click.wav"              a WAV file
//   animation clips and    "anim/FadeIn.asset.json"       data assets of type AnimationClip
//   animator controllers                                  and AnimatorController
// RenderFiles.h gives the material and mesh formats. A resource is loaded once per world and
// shared by every field that names its path: renderers naming one material file share one
// Material and batch together. content/meshes/ holds a mesh file for each built-in shape.
// Button.onClick, Toggle.onValueChanged and Slider.onValueChanged are authored as lists of
// editor-bound calls (see CallList).
class EngineTypes {
 public:
  // Registers everything once; later calls do nothing.
  static void Register();
};

}  // namespace engine
