#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Gaps are closed once they make up this share of the list (and at least this many), so
// closing them, which touches every animator left, is rare.
constexpr int kFewestGapsToClose = 16;

}  // namespace

AnimatorSystem::AnimatorSystem(World& world)
    : world_(world),
      hook_(world, FramePhase::Tweens, HookOrder::kAnimators, [this] { Update(); }) {}

void AnimatorSystem::Add(Animator* animator) {
  animator->system_ = this;
  animator->slot_ = static_cast<int>(entries_.size());
  animator->resting_ = false;
  entries_.push_back({Handle<Animator>(animator), Slot::Awake});
}

void AnimatorSystem::Wake(int slot) {
  if (slot < 0 || slot >= static_cast<int>(entries_.size())) return;
  if (entries_[slot].slot == Slot::Resting) entries_[slot].slot = Slot::Awake;
}

int AnimatorSystem::restingCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return e.slot == Slot::Resting; }));
}

void AnimatorSystem::Drop(size_t index) {
  Entry& entry = entries_[index];
  if (Animator* animator = entry.animator.get()) {
    animator->listed_ = false;
    animator->system_ = nullptr;
    animator->resting_ = false;
  }
  entry.animator.reset();
  entry.slot = Slot::Gone;
  ++gone_;
}

void AnimatorSystem::Update() {
  const WorldClocks& clocks = world_.clocks();
  // Animators enabled during this pass start with the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].slot != Slot::Awake) continue;
    Animator* animator = entries_[i].animator.get();
    if (!animator || !animator->isActiveAndEnabled()) {
      Drop(i);
      continue;
    }
    const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
    animator->Advance(unscaled ? clocks.unscaledDeltaTime : clocks.deltaTime);
    // The step may have run game code that disabled or destroyed the animator.
    animator = entries_[i].animator.get();
    if (animator && animator->resting_ && animator->isActiveAndEnabled()) {
      entries_[i].slot = Slot::Resting;
    }
  }
  if (gone_ >= kFewestGapsToClose && gone_ * 2 >= static_cast<int>(entries_.size())) Compact();
}

void AnimatorSystem::Compact() {
  std::vector<Entry> kept;
  kept.reserve(entries_.size() - static_cast<size_t>(gone_));
  for (Entry& entry : entries_) {
    if (entry.slot == Slot::Gone) continue;
    Animator* animator = entry.animator.get();
    if (!animator) continue;  // destroyed without being disabled: nothing points here
    animator->slot_ = static_cast<int>(kept.size());
    kept.push_back(std::move(entry));
  }
  entries_ = std::move(kept);
  gone_ = 0;
}

}  // namespace engine
