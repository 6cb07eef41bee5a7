#pragma once

#include <cstdint>

namespace Vandrel::Extensions {

// Layer mask helpers.
struct LayerMaskExtension {
  // Whether the mask has the bit of `layer` (taken modulo 32).
  static bool Contains(std::int32_t mask, int layer) {
    return (static_cast<std::uint32_t>(mask) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
  }
};

}  // namespace Vandrel::Extensions
