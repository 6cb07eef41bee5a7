#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class Material;
}

namespace Vandrel::Utility::Triangulator {

// A polygon's outline placed by a designer, in order, and the material of the flat mesh made
// from it. With --debug every point is marked by a small red sphere at (x, y, 0).
class PointGizmoHandler : public engine::Component {
 public:
  void SetMaterial(std::shared_ptr<engine::Material> material);
  const std::shared_ptr<engine::Material>& GetMaterial() const { return textureMaterial; }
  // A copy of the outline's points, in order.
  std::vector<engine::Vector2> GetPoints() const { return vertices; }

  // Draws the point markers (debug drawing, shown only with --debug).
  void Update() override;

  std::vector<engine::Vector2> vertices;              // the outline, in order
  std::shared_ptr<engine::Material> textureMaterial;  // the mesh's material
};

}  // namespace Vandrel::Utility::Triangulator
