#pragma once

#include "engine/core/Component.h"

// A marker on a waiting line's object; it has no fields and no behaviour.
class QueueController : public engine::Component {};
