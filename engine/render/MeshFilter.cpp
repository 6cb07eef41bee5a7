/*
 * Swaps the mesh and invalidates the object's MeshRenderer, if any; without an object it only
 * stores the mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  if (!gameObject()) return;
  if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->Invalidate();
}

}  // namespace engine
