#pragma once

namespace engine {

// Registers the core's content types: GameObject (with SetActive for editor-bound calls),
// Component (the base, never made from content by itself), Transform and Asset (the base
// of data assets). Registering again replaces the earlier descriptions.
void RegisterCoreTypes();

}  // namespace engine
