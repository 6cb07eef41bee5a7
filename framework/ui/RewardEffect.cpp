/*
 * Carries a reward and its tweens through one run, which finishes either in End, dropping both, or
 * in Reclaim, killing the tweens and crediting the reward.
 */
#include "framework/ui/RewardEffect.h"

#include <algorithm>
#include <utility>

namespace Vandrel::Managers {

void RewardEffect::Begin(std::shared_ptr<CurrencyReward> reward) {
  Reclaim();
  reward_ = std::move(reward);
}

engine::Tween* RewardEffect::Track(engine::Tween* tween) {
  std::erase_if(tweens_, [](const engine::TweenHandle& handle) { return !handle; });
  if (tween) tweens_.emplace_back(tween);
  return tween;
}

void RewardEffect::End() {
  tweens_.clear();
  reward_.reset();
}

void RewardEffect::Reclaim() {
  // Both members are emptied into locals first, so a Begin or Reclaim reached from Kill or Credit
  // finds nothing to settle twice.
  std::vector<engine::TweenHandle> tweens = std::move(tweens_);
  tweens_.clear();
  std::shared_ptr<CurrencyReward> reward = std::move(reward_);
  reward_.reset();
  for (const engine::TweenHandle& tween : tweens) tween.Kill();
  if (reward) reward->Credit();
}

}  // namespace Vandrel::Managers
