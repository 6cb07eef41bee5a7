/*
 * Keeps a list of timed debug shapes and turns them into camera-facing quads. Line, Ray and Sphere
 * add to the one shared list, AppendQuads reads it without changing it, and EndFrame ages it.
 * Several views can therefore draw the same shapes, provided EndFrame runs after the last of them.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugMode.h"
#include "engine/core/Mathf.h"
#include "engine/render/QuadBuilder.h"

namespace engine {
namespace {

std::vector<DebugDraw::Shape>& AllShapes() {
  static std::vector<DebugDraw::Shape> shapes;
  return shapes;
}

void Add(const DebugDraw::Shape& shape) {
  // Debug mode is checked only when a shape is added; shapes already listed stay until they run
  // out or are cleared.
  if (DebugMode::On()) AllShapes().push_back(shape);
}

// Width of a line per unit of distance from the eye: about two pixels in a phone's view.
constexpr float kWidthPerDistance = 0.004f;
// Segments of each ring of a sphere.
constexpr int kRingSegments = 16;

// One quad from a to b, turned to face the eye.
void AppendSegment(const Vector3& eye, const Vector3& a, const Vector3& b, const Color& color,
                   std::vector<QuadVertex>& out) {
  const Vector3 middle = (a + b) * 0.5f;
  // Perpendicular to both the line and the sight to its middle, so the quad's broad side faces the
  // eye.
  Vector3 across = Vector3::Cross(b - a, eye - middle);
  // A line pointing straight at the eye gives a zero cross product, and so does one without
  // length; normalizing that would give no usable direction.
  if (across.sqrMagnitude() < 1e-12f) across = Vector3::Cross(b - a, Vector3::up());
  // Reached when the line is also vertical or has no length.
  if (across.sqrMagnitude() < 1e-12f) across = Vector3::right();
  // At distance 10 the full width is 0.04 and this half is 0.02; nearer than one unit the width
  // stops shrinking.
  const float half = 0.5f * kWidthPerDistance * std::max(Vector3::Distance(eye, middle), 1.0f);
  across = across.normalized() * half;
  // The corners go round the quad in order, because the index buffer splits it into corners 0, 1,
  // 2 and 0, 2, 3.
  out.push_back(QuadBuilder::Vertex(a - across, 0, 0, color));
  out.push_back(QuadBuilder::Vertex(a + across, 0, 1, color));
  out.push_back(QuadBuilder::Vertex(b + across, 1, 1, color));
  out.push_back(QuadBuilder::Vertex(b - across, 1, 0, color));
}

// A sphere as three rings about its centre, one around each axis.
int AppendSphere(const Vector3& eye, const DebugDraw::Shape& sphere, std::vector<QuadVertex>& out) {
  const Vector3 axes[3][2] = {{Vector3::right(), Vector3::up()},
                              {Vector3::up(), Vector3::forward()},
                              {Vector3::forward(), Vector3::right()}};
  for (const auto& axis : axes) {
    auto point = [&](int i) {
      const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kRingSegments;
      return sphere.from + (axis[0] * std::cos(angle) + axis[1] * std::sin(angle)) * sphere.radius;
    };
    // The last segment ends at point(16), a full turn, which closes the ring.
    for (int i = 0; i < kRingSegments; ++i)
      AppendSegment(eye, point(i), point(i + 1), sphere.color, out);
  }
  return 3 * kRingSegments;
}

}  // namespace

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
  Add({Kind::Line, from, to, 0, color, seconds});
}

void DebugDraw::Ray(const Vector3& origin, const Vector3& direction, const Color& color,
                    float seconds) {
  Line(origin, origin + direction, color, seconds);
}

void DebugDraw::Sphere(const Vector3& centre, float radius, const Color& color, float seconds) {
  Add({Kind::Sphere, centre, centre, radius, color, seconds});
}

const std::vector<DebugDraw::Shape>& DebugDraw::Shapes() {
  return AllShapes();
}

void DebugDraw::EndFrame(float unscaledDelta) {
  auto& shapes = AllShapes();
  // A shape given 0 seconds is at or below zero after its first ageing, even when the delta is 0,
  // so it goes at the first EndFrame.
  for (Shape& shape : shapes) shape.secondsLeft -= unscaledDelta;
  shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                              [](const Shape& s) { return s.secondsLeft <= 0; }),
               shapes.end());
}

void DebugDraw::Clear() {
  AllShapes().clear();
}

int DebugDraw::AppendQuads(const Vector3& eye, std::vector<QuadVertex>& out) {
  // Counts only the quads added here, as `out` may already hold others; each adds four vertices.
  int quads = 0;
  for (const Shape& shape : AllShapes()) {
    if (shape.kind == Kind::Sphere) {
      quads += AppendSphere(eye, shape, out);
    } else {
      AppendSegment(eye, shape.from, shape.to, shape.color, out);
      ++quads;
    }
  }
  return quads;
}

}  // namespace engine
