#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// The kinds of light; only directional light is drawn.
enum class LightType { Directional };

// A directional light: it shines along its object's forward axis over the whole world.
// The renderer uses the brightest enabled one; the ambient colour is Renderer::ambientLight.
class Light : public Component {
 public:
  LightType type = LightType::Directional;  // only directional lights exist
  Color color = Color::white();             // the light's colour
  float intensity = 1.0f;                   // multiplies the colour

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
