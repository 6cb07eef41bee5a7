#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// A state machine of an animator. Layers play at once; a later layer's channels override an
// earlier one's.
struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;                             // entered first; "" for the first state
  std::vector<AnimatorTransition> anyStateTransitions;  // tried from every state, first
};

}  // namespace engine
