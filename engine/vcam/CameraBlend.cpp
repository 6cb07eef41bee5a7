/*
 * Turns the time spent in a blend into the new camera's weight. Half way through, Linear gives
 * 0.5, EaseIn 0.25, EaseOut 0.75 and the smooth step 0.5.
 */
#include "engine/vcam/CameraBlend.h"

#include "engine/core/Mathf.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
  // Returning here keeps a zero `time` out of the division below.
  if (IsCut()) return 1.0f;
  const float t = Mathf::Clamp01(elapsed / time);
  switch (style) {
    case BlendStyle::Linear:
      return t;
    case BlendStyle::EaseIn:
      return t * t;
    case BlendStyle::EaseOut:
      return t * (2.0f - t);
    case BlendStyle::EaseInOut:
    case BlendStyle::Cut:
      break;
  }
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
