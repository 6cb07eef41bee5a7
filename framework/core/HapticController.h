#pragma once

#include "framework/core/MonoSingleton.h"

namespace Vandrel::Utility {

// Placeholder singleton for haptics; the settings decide pulses elsewhere.
class HapticController : public MonoSingleton<HapticController> {};

}  // namespace Vandrel::Utility
