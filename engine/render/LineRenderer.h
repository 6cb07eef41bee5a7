#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

namespace engine {

// A strip through a list of points, turned to face the camera (route lines). Width and
// colour blend from the first point to the last. Points are in world space unless
// useWorldSpace is off, when they are in the object's space.
class LineRenderer : public Component {
 public:
  LineRenderer() = default;
  // Same points and look; the copy registers itself when enabled.
  LineRenderer(const LineRenderer& other);

  float startWidth = 0.1f;             // width at the first point
  float endWidth = 0.1f;               // width at the last point
  Color startColor = Color::white();   // colour at the first point
  Color endColor = Color::white();     // colour at the last point
  bool useWorldSpace = true;           // points are world positions
  bool loop = false;                   // joins the last point back to the first
  std::shared_ptr<Material> material;  // tints (its _Color) and textures the strip

  // Number of points; growing adds points at the origin, shrinking drops the last ones.
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  // One point; indices outside 0..positionCount-1 are ignored (read as the origin).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Sets the first points from the list (at most positionCount of them).
  void SetPositions(const std::vector<Vector3>& positions) {
    SetPositions(std::span<const Vector3>(positions));
  }
  void SetPositions(std::span<const Vector3> positions);
  // Copies the points into `out` (resized to positionCount) and returns how many.
  int GetPositions(std::vector<Vector3>& out) const;
  // Both widths at once; `width` reads startWidth.
  float width() const { return startWidth; }
  void SetWidth(float width) { startWidth = endWidth = width; }
  // Both colours at once; `color` reads startColor.
  Color color() const { return startColor; }
  void SetColor(Color color) { startColor = endColor = color; }

  void OnEnable() override;
  void OnDisable() override;

  // For the renderer: appends the strip's quads facing the eye; returns how many.
  int AppendQuads(Vector3 eye, std::vector<QuadVertex>& out) const;
  // For the renderer: the strip's quads facing the eye (four vertices each), made again only
  // when the points, the look, the eye or (for local points) the object's placement changed.
  // A route drawn on the map is seen from a still camera frame after frame.
  const std::vector<QuadVertex>& Quads(Vector3 eye) const;
  // For the renderer's culling: a sphere holding the whole strip in the world, widths
  // included. Its points' part is worked out again only when the points or (for local points)
  // the object's placement change, so a line out of view costs nothing while it stays there.
  void WorldSphere(Vector3& center, float& radius) const;

 private:
  // Everything besides the points that the quads are made from.
  struct Look {
    Vector3 eye;
    float startWidth = 0, endWidth = 0;
    Color startColor, endColor, tint;
    bool useWorldSpace = true, loop = false;
    std::uint64_t placement = 0;  // the transform's version, for local points
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook(Vector3 eye) const;

  std::vector<Vector3> positions_;
  mutable std::vector<Vector3> world_;  // scratch for AppendQuads
  mutable std::vector<QuadVertex> quads_;
  mutable Look built_;
  mutable bool pointsChanged_ = true;  // the points changed since quads_ was made
  // The sphere around the world points, and what it was worked out for.
  struct PointSphere {
    Vector3 center;
    float radius = 0;
    bool useWorldSpace = true;
    std::uint64_t placement = 0;
    bool stale = true;  // the points changed since
  };
  mutable PointSphere sphere_;
};

}  // namespace engine
