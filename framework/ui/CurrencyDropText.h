#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ui/RewardEffect.h"

namespace Vandrel::Managers {

// The "+N" reward label of pool CurrencyText: the text it writes the amount into, and the
// running effect.
class CurrencyDropText : public RewardEffect {
 public:
  engine::Handle<engine::Text> TargetText;  // the label that shows the amount
};

}  // namespace Vandrel::Managers
