#pragma once

#include "engine/render/Rect.h"

namespace engine {

// The screen the game draws to, as the game reads it: its size in pixels and the safe area
// (the part not covered by a notch or rounded corners). On a desktop the safe area is the
// whole window unless a notch is simulated. Reads the current world; without one, the
// default headless size.
class Screen {
 public:
  // Size in pixels.
  static int width();
  static int height();
  // The safe area in pixels, origin at the bottom left.
  static Rect safeArea();

  // Sets the size (the window on resize; tests and headless runs for their screen).
  static void SetResolution(int width, int height);
  // Simulates a notch: the safe area keeps these many pixels clear of each edge.
  static void SetSafeAreaInsets(float left, float bottom, float right, float top);
};

}  // namespace engine
