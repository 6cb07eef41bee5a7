#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace engine {
class Material;
}

namespace Vandrel::Utility::Triangulator {

class PointGizmoHandler;

// Turns the outline of a PointGizmoHandler into a flat mesh in the x-y plane on its own object.
class PolygonTester : public engine::Component {
 public:
  // Triangulates the handler's points and shows them as a mesh with the handler's material.
  // The object keeps one mesh filter and renderer however often it runs. An outline that
  // cannot be cut into triangles is logged and leaves the mesh shown before.
  void DoTriangulate();

  engine::Handle<PointGizmoHandler> handler;       // whose outline to triangulate
  std::vector<engine::Vector2> vertices2D;         // the points of the last triangulation
  std::shared_ptr<engine::Material> meshMaterial;  // the material of the last triangulation
};

}  // namespace Vandrel::Utility::Triangulator
