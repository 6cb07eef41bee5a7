#pragma once

namespace engine {

// The engine's composition root for content types: calls every module's registration file
// (core, scene, tween, physics, render, ui, anim, vcam, audio, device), so the content loader
// knows every engine type before its first load. The program and every content-loading test
// call the game's root (RegisterGameTypes), which calls this first; an engine test that loads
// content calls this itself. A second call does nothing.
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
void RegisterEngineTypes();

}  // namespace engine
