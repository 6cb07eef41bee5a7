#pragma once

#include <string>

namespace engine {

// How a condition tests its parameter.
enum class AnimatorConditionMode {
  If,        // bool or trigger is set
  IfNot,     // bool is not set
  Greater,   // float or int above the threshold
  Less,      // float or int below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int other than the threshold
};

// One test of a transition on a parameter.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

}  // namespace engine
