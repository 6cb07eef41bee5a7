#pragma once

namespace engine {

// Registers the device stand-ins that live in scenes for content: JoystickInput (touch area,
// radius, dead zone, dynamic centre, snapping, keyboard). Called by EngineTypes::Register.
class DeviceTypes {
 public:
  // Registers everything (again: registration may run more than once).
  static void Register();
};

}  // namespace engine
