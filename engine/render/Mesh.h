#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Bounds.h"

namespace engine {

// The built-in shapes (sizes as named; all centred on the origin).
enum class PrimitiveType {
  Cube,      // 1 x 1 x 1
  Quad,      // 1 x 1 in the x-y plane, facing -z (toward a camera that looks along +z)
  Plane,     // 10 x 10 in the x-z plane, facing +y, 10 x 10 cells
  Cylinder,  // radius 0.5, height 2 along y, capped
  Sphere,    // radius 0.5
  Cone,      // base radius 0.5 at y -0.5, apex at y 0.5
};

// Triangle geometry: vertex positions with optional normals, texture coordinates and
// colours, and one or more lists of triangle indices (sub-meshes, one per material).
// Front faces are clockwise as seen from the front in our left-handed frame (y up,
// z forward), and RecalculateNormals points normals out of front faces. The renderer
// uploads a changed mesh again (see version()).
class Mesh : public Asset {
 public:
  Mesh() = default;

  // The shared instance of a built-in shape; treat it as read-only (copy it to change it).
  static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
  // A new mesh of a built-in shape, the caller's to change.
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

  // Removes every vertex and triangle.
  void Clear();
  // Vertex positions; setting them keeps triangles only if their indices still fit.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // Per-vertex normals, texture coordinates and colours (empty or one per vertex).
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);

  // Number of index lists; at least 1.
  int subMeshCount() const { return static_cast<int>(triangles_.size()); }
  void SetSubMeshCount(int count);
  // Triangle indices of one sub-mesh, three per triangle (the first sub-mesh by default).
  const std::vector<int>& triangles(int subMesh = 0) const;
  // Sets one sub-mesh's indices. Refuses (and logs the mesh and the bad index) a list whose
  // length is not a multiple of 3 or that names a vertex that does not exist.
  bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
  // All sub-meshes' indices in order, as one list.
  std::vector<int> AllTriangles() const;

  // Normals from the triangles: each vertex gets the normalised sum of its faces' normals.
  void RecalculateNormals();
  // The box around the vertices, kept in bounds().
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Grows with every change, so the GPU copy can follow.
  std::uint64_t version() const { return version_; }

 private:
  void Changed() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> triangles_ = std::vector<std::vector<int>>(1);
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
