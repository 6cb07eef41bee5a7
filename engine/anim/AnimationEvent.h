#pragma once

#include <string>

namespace engine {

// Which of an animation event's arguments the called method receives.
enum class AnimationEventArgument { None, Int, Float, String };

// A call, at a time in a clip, of a method by name on every component of the animator's
// object that registered it (TypeInfo methods): for example a pooled effect's `Deactivator`
// at the end of its animation.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  AnimationEventArgument argument = AnimationEventArgument::None;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
};

}  // namespace engine
