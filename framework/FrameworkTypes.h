#pragma once

namespace Vandrel {

// The framework's composition root for content types: calls the registration file of every
// framework folder (core, levels, services, ui, input, utility), so the manager scene, the
// loader scene and the level content can wire them. It registers only the framework's own
// types: RegisterGameTypes (gameplay/GameTypes.h) calls the engine's root before it. A second
// call does nothing.
void RegisterFrameworkTypes();

}  // namespace Vandrel
