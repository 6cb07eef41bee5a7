#pragma once

#include "engine/core/Component.h"

// Placeholder component of the manager scene; it does nothing.
class MobileInputManager : public engine::Component {};
