#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Vandrel::Managers {

// What the reward effects need of the HUD's counter of one currency: the counter's object,
// under which the effects are parented, the counter's icon, which a flying icon copies, and
// the point, a direct child of the counter, that a flying icon moves to.
struct CurrencyCounterTarget {
  engine::Handle<engine::Transform> counter;
  engine::Handle<engine::Image> currencyImage;
  engine::Handle<engine::Transform> flyCurrencyTargetTransform;
};

}  // namespace Vandrel::Managers
