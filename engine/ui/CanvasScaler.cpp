/*
 * Computes pixels per canvas unit from the screen size, falling back to 1 when a size or constant
 * scale is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float widthRatio = screenWidth / referenceResolution.x;
  const float heightRatio = screenHeight / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(widthRatio, heightRatio);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(widthRatio, heightRatio);
  // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
  // match 0.5 give (1 + -1) / 2 = 0, so scale 1, where a plain average would give 1.25.
  const float widthScale = std::log2(widthRatio);
  const float heightScale = std::log2(heightRatio);
  const float blended = Mathf::Lerp(widthScale, heightScale, matchWidthOrHeight);
  return std::exp2(blended);
}

}  // namespace engine
