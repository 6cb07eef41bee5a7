/*
 * Binds the public settings of JoystickInput to text names through member pointers, with Component
 * as base type. The drag state, stick centre and current value stay out, as they arise only while
 * input is read.
 */
#include "engine/device/DeviceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/device/JoystickInput.h"

namespace engine {

void RegisterDeviceTypes() {
  RegisterType<JoystickInput, Component>("JoystickInput")
      .Field("touchAreaPosition", &JoystickInput::touchAreaPosition)
      .Field("touchAreaSize", &JoystickInput::touchAreaSize)
      .Field("radius", &JoystickInput::radius)
      .Field("deadZone", &JoystickInput::deadZone)
      .Field("dynamic", &JoystickInput::dynamic)
      .Field("snapX", &JoystickInput::snapX)
      .Field("snapY", &JoystickInput::snapY)
      .Field("keyboard", &JoystickInput::keyboard);
}

}  // namespace engine
