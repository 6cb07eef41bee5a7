#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Handle.h"

namespace engine {

// One state of an animator layer: the clip it plays, how fast, and the ways out of it.
struct AnimatorState {
  std::string name;
  Handle<AnimationClip> clip;  // none: the state holds still and animates nothing
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // tried in order
};

}  // namespace engine
