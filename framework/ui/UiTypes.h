#pragma once

namespace Vandrel {

// Registers the menus and widgets for content: the panel base and its panels (fail, win,
// tutorial, loading, settings, the HUD), the menu manager, the loading transition, the HUD's
// counters and fill bar, the upgrade button and panel, the reward effects (RewardEffect,
// CurrencyDropText, CurrencyDropElementController) and the small widgets (ButtonFader,
// KTToggle, KTButton, IncrementText, SafeArea). Registering again replaces the earlier
// descriptions.
void RegisterUiTypes();

}  // namespace Vandrel
