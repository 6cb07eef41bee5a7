/*
 * Owns a world's top-level tweens in active_ and carries them round a cycle: taken from a pool or
 * newly made, begun by Keep, advanced by Update, recycled by Compact once killed. A killed tween
 * keeps its slot until Compact, and an adopted one leaves a null slot, so the loops go by index
 * and test for both.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// Killed tweens kept per kind; beyond this they are freed.
constexpr size_t kPoolLimit = 4096;

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
  hook_ = FrameHook(world_, FramePhase::Tweens, HookOrder::kTweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  for (auto& tween : active_) {
    // Handles may outlive the manager, so their life records are cleared before the tweens are
    // freed.
    if (tween) tween->MarkKilled();
  }
  active_.clear();
}

TweenManager* TweenManager::Current() {
  World* world = World::Current();
  return world ? &world->Service<TweenManager>() : nullptr;
}

Sequence* TweenManager::MakeSequence() {
  std::unique_ptr<Tween> tween = TakeFromPool(kSequenceSlot);
  if (!tween) tween = std::make_unique<Sequence>();
  return static_cast<Sequence*>(Keep(std::move(tween)));
}

std::unique_ptr<Tween> TweenManager::TakeFromPool(int slot) {
  auto& pool = pool_[slot];
  if (pool.empty()) return nullptr;
  std::unique_ptr<Tween> tween = std::move(pool.back());
  pool.pop_back();
  return tween;
}

Tween* TweenManager::Keep(std::unique_ptr<Tween> tween) {
  tween->Begin(this, world_.clocks().frameCount);
  active_.push_back(std::move(tween));
  return active_.back().get();
}

// Hands over ownership and leaves a null slot instead of erasing, so an Update pass in progress
// keeps its indexes. Returns null when the tween is not in the frame list.
std::unique_ptr<Tween> TweenManager::Adopt(Tween* tween) {
  for (size_t i = active_.size(); i-- > 0;) {
    if (active_[i].get() == tween) {
      needsCompact_ = true;
      return std::move(active_[i]);
    }
  }
  return nullptr;
}

void TweenManager::Update() {
  const WorldClocks& clocks = world_.clocks();
  updating_ = true;
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween* tween = active_[i].get();
    // A tween made by a callback during this pass is appended and reached by this same loop; the
    // frame check holds it back until a later frame.
    if (!tween || tween->killed_ || tween->createdFrame_ == clocks.frameCount) continue;
    if (!tween->playing_) continue;
    const float dt = tween->unscaled_ ? clocks.unscaledDeltaTime : clocks.deltaTime;
    // With a zero delta nothing advances, but a tween whose target or owner is gone must still be
    // dropped.
    if (dt > 0) {
      tween->Advance(dt);
    } else if (!tween->Alive()) {
      tween->Drop();
    }
  }
  updating_ = false;
  Compact();
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& test, bool complete) {
  int killed = 0;
  // Tweens started by the kill callbacks are not part of this kill.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* tween = active_[i].get();
    if (!tween || tween->killed_ || !test(*tween)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::CountWhere(const std::function<bool(const Tween&)>& test) const {
  int count = 0;
  for (const auto& tween : active_) {
    if (tween && !tween->killed_ && test(*tween)) ++count;
  }
  return count;
}

int TweenManager::activeCount() const {
  return CountWhere([](const Tween&) { return true; });
}

int TweenManager::pooledCount() const {
  size_t count = 0;
  for (const auto& pool : pool_) count += pool.size();
  return static_cast<int>(count);
}

void TweenManager::Compact() {
  if (!needsCompact_ || updating_) return;
  // Cleared first, so a kill noted while tweens are recycled below asks for another pass.
  needsCompact_ = false;
  // Closes the gaps in order: [A, null, killed, D] becomes [A, D], with D moved from index 3 to 1
  // and kept ending at 2.
  size_t kept = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    if (!active_[i]) continue;
    if (active_[i]->killed_) {
      graveyard_.push_back(std::move(active_[i]));
      continue;
    }
    if (kept != i) active_[kept] = std::move(active_[i]);
    ++kept;
  }
  active_.resize(kept);
  // Clearing a tween releases what its callbacks captured, which may run game code: do it
  // only once the frame list is settled.
  for (auto& tween : graveyard_) Recycle(std::move(tween));
  graveyard_.clear();
}

void TweenManager::Recycle(std::unique_ptr<Tween> tween) {
  tween->ResetForReuse();
  auto& pool = pool_[tween->poolSlot_];
  if (pool.size() < kPoolLimit) pool.push_back(std::move(tween));
}

}  // namespace engine
