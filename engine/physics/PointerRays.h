#pragma once

#include <functional>

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"

namespace engine {

// The source of rays through screen points (the main camera installs one). Physics and the
// pointer's collider presses use it without knowing about cameras; tests install their own.
class PointerRays {
 public:
  // Makes the world ray through a screen point (pixels, origin bottom left); false when
  // there is no camera to look through.
  using Provider = std::function<bool(Vector2 screenPixels, Ray& out)>;

  // Installs the provider; an empty one removes it.
  static void SetProvider(Provider provider);
  // Whether a provider is installed.
  static bool HasProvider();
  // The ray through a screen point; false without a provider or when it has no ray.
  static bool ScreenPointToRay(Vector2 screenPixels, Ray& out);
};

}  // namespace engine
