/*
 * Shows a currency amount at once or by counting toward it frame by frame. Both setters stop a
 * running count first, so an old routine cannot write over a newer amount. While a count runs,
 * currencyAmount holds the figure on screen, not the target.
 */
#include "framework/ui/CurrencyUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Vandrel::Managers::Menu {

void CurrencyUI::Initialize(std::shared_ptr<engine::Sprite> currencyIcon, std::string sign,
                            int amount) {
  if (currencyImage) currencyImage->SetSprite(std::move(currencyIcon));
  currencySign = std::move(sign);
  SetCurrency(amount);
}

void CurrencyUI::SetCurrency(int nextAmount) {
  StopRoutine(incrementRoutine);
  incrementRoutine = {};
  Apply(nextAmount);
}

void CurrencyUI::Apply(int nextAmount) {
  if (nextAmount != currencyAmount) PunchAnimation();
  currencyAmount = nextAmount;
  ShowAmount();
}

void CurrencyUI::SetCurrencyIncremental(int nextAmount) {
  StopRoutine(incrementRoutine);
  PunchAnimation();
  incrementRoutine = StartRoutine(MoneyChangeRoutine(nextAmount));
}

void CurrencyUI::PunchAnimation() {
  // Completing the old punch returns the scale to rest; a new punch would otherwise start from a
  // half-punched size.
  punchTween.Kill(true);
  if (!punchAnimationParent) return;
  punchTween =
      engine::Tweens::PunchScale(punchAnimationParent.get(), engine::Vector3(punch, punch, punch),
                                 punchDuration, vibrato, 1.0f);
}

engine::Routine CurrencyUI::MoneyChangeRoutine(int nextAmount) {
  float t = 0;
  while (t < 1.0f) {
    const float dt = engine::Time::deltaTime();
    // A paused frame closes nothing of the gap, so the count stands still during a pause.
    if (dt > 0) {
      // From 0 to 100 at 0.125 s a frame, the shares 0, 0.25, 0.5 and 0.75 show 0, 25, 62 and 90,
      // and then the loop ends.
      float share = std::clamp(t, 0.0f, 1.0f);
      currencyAmount = static_cast<int>(currencyAmount + (nextAmount - currencyAmount) * share);
      ShowAmount();
    }
    t += 2.0f * dt;
    co_await engine::NextFrame{};
  }
  // Apply is used because SetCurrency would stop the very routine that is running. It also closes
  // what truncation left open.
  incrementRoutine = {};
  Apply(nextAmount);
}

void CurrencyUI::ShowAmount() {
  if (currencyAmountText)
    currencyAmountText->SetText(std::to_string(currencyAmount) + currencySign);
}

}  // namespace Vandrel::Managers::Menu
