#pragma once

namespace Vandrel {

// Registers the touch widgets (Joystick, SwerveInput) and the ease names their fields use,
// so content can place them.
void RegisterInputTypes();

}  // namespace Vandrel
