#pragma once

#include "engine/core/Asset.h"

// Placeholder data asset for a shop; the hub references it, nothing uses it.
class ShopManager : public engine::Asset {};
