/*
 * Runs the registration function of each framework folder, debug included, in a fixed order and
 * once per process.
 */
#include "framework/FrameworkTypes.h"

#include "framework/core/CoreTypes.h"
#include "framework/debug/DebugTypes.h"
#include "framework/input/InputTypes.h"
#include "framework/levels/LevelsTypes.h"
#include "framework/services/ServicesTypes.h"
#include "framework/ui/UiTypes.h"
#include "framework/utility/UtilityTypes.h"

namespace Vandrel {

void RegisterFrameworkTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the calls, so a nested call returns at once instead of recursing.
  registered = true;
  RegisterCoreTypes();
  RegisterLevelsTypes();
  RegisterServicesTypes();
  RegisterUiTypes();
  RegisterInputTypes();
  RegisterUtilityTypes();
  RegisterDebugTypes();
}

}  // namespace Vandrel
