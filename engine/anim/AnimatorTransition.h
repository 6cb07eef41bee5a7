#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way from one state to another: taken when all conditions hold and, with an exit time,
// once the state has played that far. A transition without conditions needs an exit time.
struct AnimatorTransition {
  std::string destination;  // name of the state it leads to
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state (1 = the end of its clip)
  float duration = 0;  // seconds of crossfade; 0 cuts straight to the destination
  float offset = 0;    // normalised time the destination starts at
};

}  // namespace engine
