#pragma once

namespace Vandrel {

// Registers the menus, the loading transition, the HUD and the asset registry for content.
void RegisterMenuTypes();

}  // namespace Vandrel
