#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

// Lines and small spheres drawn in the 3D view to show rays and markers. Calls do nothing
// unless DebugMode is on. A shape lasts `seconds` of unscaled time, or one frame when
// `seconds` is 0. The renderer draws the shapes in every camera's view while DebugMode is
// on, then ages them once per frame by the frame's unscaled time.
class DebugDraw {
 public:
  enum class Kind { Line, Sphere };
  struct Shape {
    Kind kind = Kind::Line;
    Vector3 from;      // line start, or sphere centre
    Vector3 to;        // line end
    float radius = 0;  // sphere radius
    Color color;
    float secondsLeft = 0;
  };

  static void Line(const Vector3& from, const Vector3& to, const Color& color, float seconds = 0);
  static void Ray(const Vector3& origin, const Vector3& direction, const Color& color,
                  float seconds = 0);
  static void Sphere(const Vector3& centre, float radius, const Color& color, float seconds = 0);

  // The shapes to draw this frame.
  static const std::vector<Shape>& Shapes();
  // Ages the shapes by an unscaled frame time and drops those that have run out.
  static void EndFrame(float unscaledDelta);
  // Appends the shapes as quads facing an eye at `eye` (lines a few pixels wide, each
  // sphere three rings); returns how many quads were added.
  static int AppendQuads(const Vector3& eye, std::vector<QuadVertex>& out);
  static void Clear();
};

}  // namespace engine
