#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float widthScale = std::log2(screenWidth / referenceResolution.x);
  const float heightScale = std::log2(screenHeight / referenceResolution.y);
  const float blended = Mathf::Lerp(widthScale, heightScale, matchWidthOrHeight);
  return std::exp2(blended);
}

}  // namespace engine
