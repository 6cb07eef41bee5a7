#pragma once

// Empty classes the hub and the manager scene declare; they hold no behaviour yet.
#include "framework/core/HapticController.h"
#include "framework/core/MobileInputManager.h"
#include "framework/core/RemoteConfigManager.h"
#include "framework/core/ShopManager.h"
#include "framework/core/UtilityManager.h"
