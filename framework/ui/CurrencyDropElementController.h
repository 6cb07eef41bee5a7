#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "framework/services/CurrencyDropElement.h"
#include "framework/ui/RewardEffect.h"

namespace Vandrel::Managers {

// The 3D currency pickup of pool CurrencyDropElement: shows the child of its kind, grows and
// jumps out of a point to the ground, waits, then ends as a flying icon or a reward label
// that credits the amount, and hands itself back to its pool.
class CurrencyDropElementController : public RewardEffect {
 public:
  // Starts one pickup's life at `startPosition`: grows to `targetScale` in 0.1 s while it
  // jumps `jumpPower` high to a point on the ground within 1.5 in x and z, waits
  // `currencyEndDelay` seconds of game time, then ends as FlyCurrency (when `flyCurrency`)
  // or as a CurrencyText of scale 0.75. An earlier drop's grow and jump end at once first.
  void GetCurrencyDropElement(CurrencyDropElement currencyDropElement,
                              const engine::Vector3& startPosition, float targetScale,
                              int increasingAmount, float currencyEndDelay, bool flyCurrency,
                              int currencyElementId, float jumpPower, float jumpTime);
  // Shows the child of that kind only (children out of range are logged and skipped).
  void SetCurrencyDropElement(CurrencyDropElement currencyDropElement);

  std::vector<engine::Handle<engine::GameObject>> dropElements;  // one child per kind
  engine::TweenHandle scaleTween;                                // the last grow
  engine::TweenHandle jumpTween;                                 // the last jump

 private:
  // The wait is over: hands the reward to the ending effect, then goes back to the pool.
  void EndDrop(const std::shared_ptr<CurrencyReward>& drop, bool flyCurrency);
};

}  // namespace Vandrel::Managers
