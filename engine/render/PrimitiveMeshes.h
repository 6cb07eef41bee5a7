#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Builds the built-in shapes of Mesh::Primitive with outward normals, texture coordinates,
// bounds and front faces that follow the engine's winding.
class PrimitiveMeshes {
 public:
  // A new mesh of the shape.
  static std::shared_ptr<Mesh> Build(PrimitiveType type);
};

}  // namespace engine
