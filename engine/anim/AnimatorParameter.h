#pragma once

#include <string>

namespace engine {

// The kinds of value an animator parameter holds. A trigger is a bool that the transition
// it lets through resets.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// One parameter of an animator controller and the value it starts with.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace engine
