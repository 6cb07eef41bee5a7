#pragma once

namespace engine {

// Registers the animator for content: the data assets AnimatorController (parameters and
// layers of states, transitions and conditions) and AnimationClip (curves per property path,
// events by method name), their records and enums, and the Animator component (controller,
// updateMode, speed) with SetTrigger, ResetTrigger and Play callable by name. A controller
// with a transition or default state naming a missing state is refused at load.
void RegisterAnimTypes();

}  // namespace engine
