#pragma once

#include <cstdint>

namespace Vandrel::Managers {

// How the game's levels are made: a scene each, or a template each placed into one
// container scene (None loads like templates but builds an empty play order).
enum class LevelTypes : std::int32_t { None = 0, Scene = 1, Prefab = 2 };

}  // namespace Vandrel::Managers
