#pragma once

namespace Vandrel {

// Registers the touch widgets for content: InputControl (their base), Joystick and
// SwerveInput. Registering again replaces the earlier descriptions.
void RegisterInputTypes();

}  // namespace Vandrel
