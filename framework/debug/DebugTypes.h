#pragma once

namespace Vandrel {

// Registers the developer aids content uses: the debug overlay, its progress bar and the
// frames-per-second text.
void RegisterDebugTypes();

}  // namespace Vandrel
