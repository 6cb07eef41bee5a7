#pragma once

namespace Vandrel {

// Registers the settings, the audio manager, the settings panel and the small UI widgets
// (and the tween eases they author) with the content loader; FrameworkTypes::Register calls
// it once, after the hub's own registration, to which it adds the two manager fields.
void RegisterSettingsTypes();

}  // namespace Vandrel
