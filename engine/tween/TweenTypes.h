#pragma once

namespace engine {

// Registers the tween module's content types: the eases by name.
void RegisterTweenTypes();

}  // namespace engine
