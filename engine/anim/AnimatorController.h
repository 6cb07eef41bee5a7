#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/core/Asset.h"

namespace engine {

// A data asset describing an animator's state machines: its parameters and its layers of
// states with clips and transitions. Shared by every animator that plays it; all run-time
// state lives in the Animator.
class AnimatorController : public Asset {
 public:
  // The parameters transitions test, set through the Animator.
  std::vector<AnimatorParameter> parameters;
  // The state machines; layer 0 is the base.
  std::vector<AnimatorLayer> layers;

  // The index of a state in a layer, or -1.
  int FindState(int layer, std::string_view name) const;
  // The index of a parameter, or -1.
  int FindParameter(std::string_view name) const;
  // The first transition or default state naming a state its layer does not have, described
  // ("" when every name is found); content refuses such a controller at load.
  std::string Problem() const;
};

}  // namespace engine
