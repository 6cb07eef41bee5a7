#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Reads the renderer's own content files, the resources RenderTypes registers loaders for.
//
// A material (*.material.json), the form content shares materials in: every renderer that
// names the same file gets the same Material, so they batch. Every key may be left out; the
// shader's defaults fill in.
//   {"shader": "Standard",                        // one of Material::shaderNames()
//    "colors": {"_Color": "#FF8800"},             // colour properties by name
//    "floats": {"_Glossiness": 0.5},              // number properties by name
//    "mainTexture": "textures/Deck.png",          // a PNG content path, or null
//    "renderQueue": 2000}                         // 2000 opaque, 3000 blended
// A mesh (*.mesh.json) names a built-in shape and hands out its shared instance, so content
// meshes batch with the ones code makes:
//   {"primitive": "Cube"}                         // Cube, Quad, Plane, Cylinder, Sphere, Cone
class RenderFiles {
 public:
  // The material in the file at file system path `file` under the content folder; nullptr
  // with `error` set to the JSON path and the reason (the caller names the file).
  static std::shared_ptr<Material> LoadMaterial(const std::string& file, std::string& error);
  // The mesh a mesh file names, reported the same way.
  static std::shared_ptr<Mesh> LoadMesh(const std::string& file, std::string& error);
};

}  // namespace engine
