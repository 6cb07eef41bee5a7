/*
 * Stores the mesh material and, in debug mode, draws the outline's points anew each frame.
 */
#include "framework/utility/PointGizmoHandler.h"

#include "engine/core/DebugMode.h"
#include "engine/render/DebugDraw.h"

namespace Vandrel::Utility::Triangulator {

void PointGizmoHandler::SetMaterial(std::shared_ptr<engine::Material> material) {
  textureMaterial = std::move(material);
}

void PointGizmoHandler::Update() {
  if (!engine::DebugMode::On()) return;
  // Points are passed as stored, without applying the object's transform.
  for (engine::Vector2 point : vertices) {
    engine::DebugDraw::Sphere({point.x, point.y, 0}, 0.1f, engine::Color(1, 0, 0, 1));
  }
}

}  // namespace Vandrel::Utility::Triangulator
