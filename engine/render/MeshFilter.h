#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  // The mesh (shared: changing it changes every filter that holds it).
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  // Setting a mesh tells the renderer on the object, which may have put the old one aside.
  void SetMesh(std::shared_ptr<Mesh> mesh);
  // The same mesh, under the name content uses.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { SetMesh(std::move(mesh)); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
