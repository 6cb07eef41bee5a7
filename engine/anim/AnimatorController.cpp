/*
 * Resolves state and parameter names to indices by linear search, and checks a whole controller by
 * running each default state and transition destination through the same state lookup.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(int layer, std::string_view name) const {
  // An out-of-range layer gives the same -1 as an unknown name, so callers need no check of their
  // own.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i) {
    // With duplicate names the earliest state wins; later ones cannot be reached by name.
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string AnimatorController::Problem() const {
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    const AnimatorLayer& data = layers[layer];
    const int index = static_cast<int>(layer);
    const std::string where = "layers[" + std::to_string(layer) + "] (\"" + data.name + "\"): ";
    const std::string missing = "\", which is not a state of the layer";
    // An empty default is valid, meaning the first state; an empty destination gets no such
    // exemption below and is looked up like any other name.
    if (!data.defaultState.empty() && FindState(index, data.defaultState) < 0) {
      return where + "defaultState \"" + data.defaultState + missing;
    }
    for (const AnimatorTransition& transition : data.anyStateTransitions) {
      if (FindState(index, transition.destination) < 0) {
        return where + "an any-state transition leads to \"" + transition.destination + missing;
      }
    }
    for (const AnimatorState& state : data.states) {
      for (const AnimatorTransition& transition : state.transitions) {
        if (FindState(index, transition.destination) < 0) {
          return where + "state \"" + state.name + "\" leads to \"" + transition.destination +
                 missing;
        }
      }
    }
  }
  return "";
}

}  // namespace engine
