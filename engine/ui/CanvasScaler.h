#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// Which side of the screen a scaled canvas follows.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blend width and height by matchWidthOrHeight
  Expand,              // the whole reference resolution fits: the canvas grows on one side
  Shrink,              // the screen fits inside the reference: the canvas shrinks on one side
};

// How a canvas scaler sizes its canvas.
enum class ScaleMode {
  ConstantPixelSize,    // canvas units are scaleFactor pixels
  ScaleWithScreenSize,  // the reference resolution is fitted to the screen
};

// Sizes the canvas on its object: either a constant scale, or the scale that fits the
// reference resolution to the screen, blending (on a log scale) between matching the width
// (matchWidthOrHeight 0) and matching the height (1), or keeping the whole reference inside
// the screen (Expand) or the screen inside the reference (Shrink).
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;  // which rule sets the scale
  float scaleFactor = 1.0f;                              // pixels per unit (constant mode)
  Vector2 referenceResolution = Vector2(800, 600);       // the canvas size content is made for
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;    // 0 match width .. 1 match height
  float dynamicPixelsPerUnit = 1.0f;  // world-space canvas: pixels text is baked at per unit

  // Pixels per canvas unit on a screen of this size.
  float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
