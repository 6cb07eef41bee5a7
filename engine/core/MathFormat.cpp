/*
 * Builds the tuple text by formatting one float at a time into a stack buffer.
 */
#include "engine/core/MathFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string FormatTuple(std::initializer_list<float> values, int decimals) {
  const double half = 0.5 * std::pow(10.0, -decimals);
  std::string text = "(";
  char buffer[64];
  for (float value : values) {
    // With 2 decimals, -0.004 is under 0.005 and prints as 0.00, not -0.00.
    double shown = std::fabs(value) < half ? 0.0 : value;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, shown);
    if (text.size() > 1) text += ", ";
    text += buffer;
  }
  return text + ")";
}

}  // namespace engine
