#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

// Small helpers that write QuadVertex values for lines, particles and the UI.
class QuadBuilder {
 public:
  // A colour as RGBA bytes, channels clamped to 0..1.
  static void ToBytes(Color color, std::uint8_t out[4]) {
    out[0] = Byte(color.r);
    out[1] = Byte(color.g);
    out[2] = Byte(color.b);
    out[3] = Byte(color.a);
  }
  // One vertex.
  static QuadVertex Vertex(Vector3 position, float u, float v, Color color) {
    QuadVertex vertex{position.x, position.y, position.z, u, v, {}};
    ToBytes(color, vertex.rgba);
    return vertex;
  }

 private:
  static std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
};

}  // namespace engine
