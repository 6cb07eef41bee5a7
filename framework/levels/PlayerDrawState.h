#pragma once

#include <cstdint>

// Whether a ferry route is being drawn.
enum class PlayerDrawState : std::int32_t { DrawingStopped = 0, PlayerDrawing = 1 };
