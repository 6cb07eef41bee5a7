#pragma once

namespace engine {

// Registers the animator for content: the data assets AnimatorController (parameters and
// layers of states, transitions and conditions) and AnimationClip (curves per property path,
// events by method name), their records and enums, and the Animator component (controller,
// updateMode, speed) with SetTrigger, ResetTrigger and Play callable by name. Called by
// EngineTypes::Register.
class AnimTypes {
 public:
  // Registers everything (again: registration may run more than once).
  static void Register();
};

}  // namespace engine
