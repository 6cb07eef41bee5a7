/*
 * Builds a mesh from the handler's outline in one pass: copy the points and material, triangulate,
 * check the result, then fill the mesh and hand it to the object's filter and renderer. Nothing on
 * the object's mesh components changes until the check has passed.
 */
#include "framework/utility/PolygonTester.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utility/PointGizmoHandler.h"
#include "framework/utility/Triangulator.h"

namespace Vandrel::Utility::Triangulator {

namespace {

// Reusing a component already there keeps repeated runs from stacking filters and renderers.
template <class T>
T* FindOrAdd(engine::GameObject* object) {
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}

}  // namespace

void PolygonTester::DoTriangulate() {
  if (!handler) {
    engine::Debug::Log("PolygonTester '" + name() + "': no point handler to triangulate");
    return;
  }
  vertices2D = handler->GetPoints();
  meshMaterial = handler->textureMaterial;
  const std::vector<int> indices = Triangulator(vertices2D).Triangulate();
  // A finished cut of n points always gives n - 2 triangles; anything else gave up.
  const int points = static_cast<int>(vertices2D.size());
  // Five points need 3 triangles, so 9 indices. The separate test for fewer than 3 is needed
  // because 2 points would expect 0 indices and an empty result would pass.
  if (points < 3 || static_cast<int>(indices.size()) != 3 * (points - 2)) {
    engine::Debug::Log("PolygonTester '" + name() + "': the outline of " + std::to_string(points) +
                       " points cannot be cut into triangles; the mesh is left as it was");
    return;
  }
  std::vector<engine::Vector3> vertices;
  vertices.reserve(vertices2D.size());
  // Order is kept because the triangle indices refer to positions in vertices2D.
  for (engine::Vector2 point : vertices2D) vertices.push_back({point.x, point.y, 0});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(indices);
  // Normals and bounds are computed from the mesh's data, so vertices and triangles must be set
  // first.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  FindOrAdd<engine::MeshFilter>(gameObject())->SetMesh(std::move(mesh));
  FindOrAdd<engine::MeshRenderer>(gameObject())->SetMaterial(meshMaterial);
}

}  // namespace Vandrel::Utility::Triangulator
