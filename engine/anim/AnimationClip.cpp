/*
 * Works out how long a clip lasts: a positive authored length wins, otherwise the latest final key
 * or event, or 0.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Duration() const {
  if (length > 0) return length;
  float last = 0;
  for (const CurveBinding& binding : curves) {
    if (binding.curve.length() > 0) {
      last = std::max(last, binding.curve[binding.curve.length() - 1].time);
    }
  }
  for (const AnimationEvent& event : events) last = std::max(last, event.time);
  return last;
}

}  // namespace engine
