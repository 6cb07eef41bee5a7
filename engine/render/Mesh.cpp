/*
 * Stores the geometry and keeps every triangle index within the vertex list: SetVertices empties
 * lists that no longer fit, and SetTriangles refuses bad ones. Vertices must therefore be set
 * before the triangles that use them. Normals and bounds are not derived by the setters; callers
 * ask for them with the Recalculate methods once the geometry is in place.
 */
#include "engine/render/Mesh.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

bool IndicesFit(const std::vector<int>& indices, size_t vertexCount) {
  for (int index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= vertexCount) return false;
  }
  return true;
}

}  // namespace

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
  // One slot for each PrimitiveType, indexed by its value and filled on first request; a new shape
  // needs a larger array.
  static std::array<std::shared_ptr<Mesh>, 6> shared;
  std::shared_ptr<Mesh>& slot = shared[static_cast<int>(type)];
  if (!slot) slot = PrimitiveMeshes::Build(type);
  return slot;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  return PrimitiveMeshes::Build(type);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  // One empty list stays, because a mesh has at least one sub-mesh.
  triangles_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  for (auto& list : triangles_) {
    // A single bad index empties its whole sub-mesh, while the others stay. Shrinking to 3
    // vertices clears a list that holds index 3 but keeps 0, 1, 2.
    if (!IndicesFit(list, vertices_.size())) list.clear();
  }
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  // Shrinking drops the last lists with their triangles; growing adds empty ones.
  triangles_.resize(static_cast<size_t>(count < 1 ? 1 : count));
  Changed();
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  // A static empty list gives an out-of-range request something that outlives the call to refer
  // to.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return triangles_[subMesh];
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::Log("Mesh '" + name() + "': no sub-mesh " + std::to_string(subMesh));
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Debug::Log("Mesh '" + name() + "': triangle list of " + std::to_string(triangles.size()) +
               " indices is not a multiple of 3");
    return false;
  }
  // Every index is checked before anything is stored, so a refused list leaves the old triangles
  // and the version as they were.
  for (int index : triangles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
      Debug::Log("Mesh '" + name() + "': triangle index " + std::to_string(index) +
                 " is out of range (" + std::to_string(vertices_.size()) + " vertices)");
      return false;
    }
  }
  triangles_[subMesh] = std::move(triangles);
  Changed();
  return true;
}

std::vector<int> Mesh::AllTriangles() const {
  std::vector<int> all;
  for (const auto& list : triangles_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (const auto& list : triangles_) {
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const Vector3 a = vertices_[list[i]], b = vertices_[list[i + 1]], c = vertices_[list[i + 2]];
      // The cross product is twice the triangle's area long: legs of 2 and 3 at a right angle give
      // 6. Left unnormalised, it lets large faces pull a shared vertex's normal more than small
      // ones.
      const Vector3 face = Vector3::Cross(b - a, c - a);  // length weighs by area
      sums[list[i]] += face;
      sums[list[i + 1]] += face;
      sums[list[i + 2]] += face;
    }
  }
  for (Vector3& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Seeding with a real vertex keeps the origin out of the box when the mesh lies away from it.
  Vector3 low = vertices_.front(), high = vertices_.front();
  for (const Vector3& v : vertices_) {
    low = Vector3::Min(low, v);
    high = Vector3::Max(high, v);
  }
  bounds_.SetMinMax(low, high);
}

}  // namespace engine
