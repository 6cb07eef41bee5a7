#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/CurveBinding.h"
#include "engine/core/Asset.h"

namespace engine {

// A data asset of keyframed curves and timed events, played by an animator state. A
// looping clip starts again at its end; one that does not loop holds its last pose.
class AnimationClip : public Asset {
 public:
  // Seconds the clip lasts; 0 takes the time of its last key or event.
  float length = 0;
  // Whether it plays again from the start when it reaches its end.
  bool loop = false;
  // The animated channels.
  std::vector<CurveBinding> curves;
  // The calls made as the clip plays, in time order.
  std::vector<AnimationEvent> events;

  // The clip's length in seconds, as authored or from its last key or event.
  float Duration() const;
};

}  // namespace engine
