#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world)
    : world_(world),
      hook_(world, FramePhase::Tweens, HookOrder::kAnimators, [this] { Update(); }) {}

void AnimatorSystem::Add(Animator* animator) {
  animators_.push_back(Handle<Animator>(animator));
}

void AnimatorSystem::Update() {
  const WorldClocks& clocks = world_.clocks();
  bool anyGone = false;
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (!animator || !animator->isActiveAndEnabled()) {
      if (animator) animator->listed_ = false;
      animators_[i].reset();
      anyGone = true;
      continue;
    }
    const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
    animator->Advance(unscaled ? clocks.unscaledDeltaTime : clocks.deltaTime);
  }
  if (!anyGone) return;
  animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                  [](const Handle<Animator>& h) { return !h; }),
                   animators_.end());
}

}  // namespace engine
