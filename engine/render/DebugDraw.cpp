#include "engine/render/DebugDraw.h"

#include <algorithm>

#include "engine/core/DebugMode.h"

namespace engine {
namespace {

std::vector<DebugDraw::Shape>& AllShapes() {
  static std::vector<DebugDraw::Shape> shapes;
  return shapes;
}

void Add(const DebugDraw::Shape& shape) {
  if (DebugMode::On()) AllShapes().push_back(shape);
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

const std::vector<DebugDraw::Shape>& DebugDraw::Shapes() { return AllShapes(); }

void DebugDraw::EndFrame(float unscaledDelta) {
  auto& shapes = AllShapes();
  for (Shape& shape : shapes) shape.secondsLeft -= unscaledDelta;
  shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                              [](const Shape& s) { return s.secondsLeft <= 0; }),
               shapes.end());
}

void DebugDraw::Clear() { AllShapes().clear(); }

}  // namespace engine
