#pragma once

namespace Vandrel {

// Registers the hub and its start-up for content: the ControllerType enum, the
// EditorGameSettings asset, MainManager with every manager field, InputManager, SDKManager,
// SceneUnloader and the empty placeholders the manager scene declares (ShopManager,
// MobileInputManager). Registering again replaces the earlier descriptions.
void RegisterCoreTypes();

}  // namespace Vandrel
