#pragma once

#include "engine/core/WorldService.h"
#include "engine/render/Rect.h"

namespace engine {

class World;

// The per-world screen behind Screen: its size in pixels (the window's drawable size, or a
// size set for a headless run) and the insets that simulate a notch or rounded corners.
class ScreenState : public WorldService {
 public:
  explicit ScreenState(World& world) {}

  // Size of a headless run until something sets it.
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  // Pixels kept clear of the screen's edges by the safe area.
  float insetLeft = 0;
  float insetBottom = 0;
  float insetRight = 0;
  float insetTop = 0;
};

}  // namespace engine
