#pragma once

namespace engine {

// Registers the renderer's components for content - Camera, Light, MeshFilter, MeshRenderer,
// LineRenderer, ParticleSystem, with their enums - and its resource loaders: Texture2D and
// Sprite from .png, Mesh from *.mesh.json ({"primitive": "Cube"}), Material from
// *.material.json (see MaterialFile).
void RegisterRenderTypes();

}  // namespace engine
