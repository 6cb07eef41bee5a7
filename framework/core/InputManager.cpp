/*
 * Starts the touch widget by initialising it before enabling its input; without one, it logs and
 * returns.
 */
#include "framework/core/InputManager.h"

#include "engine/core/Debug.h"

namespace Vandrel::Managers {

void InputManager::Initialize() {
  if (!controlSystem) {
    engine::Debug::Log("InputManager.Initialize: controlSystem is not set");
    return;
  }
  controlSystem->Initialize();
  controlSystem->SetInput(true);
}

}  // namespace Vandrel::Managers
