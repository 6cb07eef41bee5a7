#pragma once

namespace Vandrel {

// Registers the utilities content uses: the KTVector2Int record and the KTEventTrigger
// component (Raise callable by name). Registering again replaces the earlier descriptions.
void RegisterUtilityTypes();

}  // namespace Vandrel
