#pragma once

#include "engine/core/Asset.h"

// A data asset without fields ("FleetData").
class FleetScriptable : public engine::Asset {};
