#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "framework/services/CurrencyReward.h"

namespace Vandrel::Managers {

// The running state of a reward effect on a pooled object: the reward it carries and its
// tweens. When the object is deactivated or reclaimed before the effect has ended, its tweens
// are killed and a reward not yet credited is credited at that moment, so no reward is lost
// and no stale tween touches the object's next user.
class RewardEffect : public engine::Component {
 public:
  // Starts carrying a reward; an earlier run that has not ended is reclaimed first.
  void Begin(std::shared_ptr<CurrencyReward> reward);
  // Keeps a tween of the effect to kill if the object is reclaimed; returns it.
  engine::Tween* Track(engine::Tween* tween);
  // The effect has ended as planned: forgets its tweens and its reward, crediting nothing.
  void End();
  // Kills the effect's tweens and credits its reward if that is still unsettled.
  void Reclaim();

  // The reward carried, or nullptr between effects.
  const std::shared_ptr<CurrencyReward>& reward() const { return reward_; }

  // Deactivated (by its user, a level-end reset or a destroy): reclaims the effect.
  void OnDisable() override { Reclaim(); }

 private:
  std::shared_ptr<CurrencyReward> reward_;
  std::vector<engine::TweenHandle> tweens_;
};

}  // namespace Vandrel::Managers
