#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "framework/services/CurrencyCounterTarget.h"
#include "framework/services/CurrencyDropElement.h"

namespace Vandrel::Managers {

class PoolingManager;

// Shows rewards of currency before they reach the wallet, with pooled objects: a "+N" label
// that grows where the reward was earned and credits it once grown (0.5 s of game time after
// the call), a currency icon that flies into the HUD's counter and then credits it, and a 3D
// pickup that jumps out and ends as one of the two. Every effect keeps its own small record,
// so any number may run at once; each credits exactly once, also when its object is taken
// back early.
class CurrencyDropManager : public engine::Component {
 public:
  // A label reading "+" and the amount at the screen point of a world position: grows to
  // `targetScale` in 0.5 s, credits the amount, shrinks away from 0.6 s to 0.9 s.
  void CurrencyText(const engine::Vector3& position, int increasingAmount, int currencyElementId,
                    float targetScale);
  // A currency icon at the screen point of a world position that flies in 1 s into the HUD's
  // counter of the currency, then goes back to its pool and credits the amount.
  void FlyCurrency(const engine::Vector3& flyPosition, int increasingAmount, int currencyElementId);
  // A pickup of the given kind that jumps out of `startPosition` (see
  // CurrencyDropElementController::GetCurrencyDropElement for the arguments).
  void CurrencyDropElement(::CurrencyDropElement currencyDropElement,
                           const engine::Vector3& startPosition, float targetScale,
                           int increasingAmount, int currencyElementId, bool flyCurrency,
                           float currencyEndDelay, float jumpPower, float jumpTime);

  // Where the HUD's counter of a currency is (an empty counter for an id it does not show);
  // the HUD sets this when it makes its counters.
  std::function<CurrencyCounterTarget(int currencyElementId)> counterLookup;

 private:
  // The hub's pools, or nullptr (logged, naming `caller`).
  static PoolingManager* Pools(const char* caller);
  // The HUD's counter of a currency; an empty one (logged) when there is none.
  CurrencyCounterTarget Counter(int currencyElementId, const char* caller) const;
  // The main camera's screen point of a world point; the point itself (logged) without one.
  static engine::Vector3 ScreenPoint(const engine::Vector3& world, const char* caller);
};

}  // namespace Vandrel::Managers
