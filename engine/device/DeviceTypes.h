#pragma once

namespace engine {

// Registers the device stand-ins that live in scenes for content: JoystickInput (touch area,
// radius, dead zone, dynamic centre, snapping, keyboard).
void RegisterDeviceTypes();

}  // namespace engine
