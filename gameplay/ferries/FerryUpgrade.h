#pragma once

#include "engine/core/Component.h"

// An empty component on the ferry's upgrade controls.
class FerryUpgrade : public engine::Component {};
