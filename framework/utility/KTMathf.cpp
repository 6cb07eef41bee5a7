/*
 * Maps ranges linearly: Remap(5, 0, 10, 100, 200) has t 0.5 and gives 150.
 */
#include "framework/utility/KTMathf.h"

#include <algorithm>

namespace Vandrel::Utility {

float KTMathf::Remap(float currentValue, float x1, float y1, float x2, float y2) {
  // Equal source ends would divide by zero.
  float t = x1 == y1 ? 0.0f : (currentValue - x1) / (y1 - x1);
  t = std::clamp(t, 0.0f, 1.0f);
  return x2 + (y2 - x2) * t;
}

}  // namespace Vandrel::Utility
