/*
 * Carries a pickup from spawn to reward through a chain of tweens. The grow and the jump run
 * together, the end of the jump starts a wait, and the end of the wait calls EndDrop. The reward
 * is a shared object captured by those callbacks, so each drop keeps its own amount and currency
 * through the chain. EndDrop hands them to a flying icon or a label, or credits them directly when
 * there is no drop manager.
 */
#include "framework/ui/CurrencyDropElementController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/services/CurrencyDropManager.h"

namespace Vandrel::Managers {

namespace {

// How far a pickup may land from its start, in x and in z.
constexpr float kSpread = 1.5f;
// Seconds a pickup takes to grow.
constexpr float kGrowTime = 0.1f;
// The scale of the label a pickup ends as.
constexpr float kTextScale = 0.75f;

}  // namespace

void CurrencyDropElementController::GetCurrencyDropElement(CurrencyDropElement currencyDropElement,
                                                           const engine::Vector3& startPosition,
                                                           float targetScale, int increasingAmount,
                                                           float currencyEndDelay, bool flyCurrency,
                                                           int currencyElementId, float jumpPower,
                                                           float jumpTime) {
  auto drop = std::make_shared<CurrencyReward>(increasingAmount, currencyElementId);
  // The earlier tweens are finished before the transform is reset below; finished later, their end
  // values would overwrite the new start scale and position.
  scaleTween.Complete();
  jumpTween.Complete();
  Begin(drop);
  SetCurrencyDropElement(currencyDropElement);
  engine::Transform* placed = transform();
  placed->SetLocalScale(engine::Vector3::zero());
  placed->SetPosition(startPosition);
  placed->SetRotation(engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
  scaleTween =
      Track(engine::Tweens::Scale(placed, targetScale, kGrowTime)->SetEase(engine::Ease::OutSine));
  const float dx = engine::Random::Range(-kSpread, kSpread);
  const float dz = engine::Random::Range(-kSpread, kSpread);
  // The landing height is 0 whatever the start height. A start at (2, 3, 5) with offsets 1 and
  // -0.5 lands at (3, 0, 4.5).
  const engine::Vector3 landing(startPosition.x + dx, 0, startPosition.z + dz);
  // The callbacks hold a handle instead of a bare pointer, so they can test whether the component
  // still exists when they run.
  engine::Handle<CurrencyDropElementController> self(this);
  jumpTween = Track(
      engine::Tweens::Jump(placed, landing, jumpPower, 1, jumpTime)
          ->OnComplete([self, drop, currencyEndDelay, flyCurrency] {
            if (!self) return;
            // The link kills the wait when the object is disabled. Otherwise a pickup switched off
            // early could have its old ending fire during its next use.
            self->Track(engine::Tweens::DelayedCall(
                            currencyEndDelay,
                            [self, drop, flyCurrency] {
                              if (self) self->EndDrop(drop, flyCurrency);
                            },
                            false)
                            ->SetLink(self->gameObject(), engine::LinkBehaviour::KillOnDisable));
          }));
}

void CurrencyDropElementController::SetCurrencyDropElement(
    CurrencyDropElement currencyDropElement) {
  const int shown = static_cast<int>(currencyDropElement);
  // An unknown kind is only logged. The loop below still runs and hides every child, since no
  // index matches.
  if (shown < 0 || shown >= static_cast<int>(dropElements.size())) {
    engine::Debug::Log("CurrencyDropElementController.SetCurrencyDropElement: '" + name() +
                       "' has no drop element " + std::to_string(shown));
  }
  for (size_t i = 0; i < dropElements.size(); ++i) {
    if (dropElements[i]) dropElements[i]->SetActive(static_cast<int>(i) == shown);
  }
}

void CurrencyDropElementController::EndDrop(const std::shared_ptr<CurrencyReward>& drop,
                                            bool flyCurrency) {
  // The position is read before the pickup is ended and switched off, because the closing effect
  // starts from there.
  const engine::Vector3 position = transform()->position();
  MainManager* hub = MainManager::Instance();
  CurrencyDropManager* effects = hub ? hub->currencyDropManager.get() : nullptr;
  End();
  if (!effects) {
    engine::Debug::Log(
        "CurrencyDropElementController: the hub has no currencyDropManager; "
        "the reward is credited at once");
    drop->Credit();
  } else {
    // Either the drop credits itself above or it passes the amount to one effect here; doing both
    // would pay the player twice.
    drop->PassOn();
    if (flyCurrency) {
      effects->FlyCurrency(position, drop->amount(), drop->currencyId());
    } else {
      effects->CurrencyText(position, drop->amount(), drop->currencyId(), kTextScale);
    }
  }
  gameObject()->SetActive(false);
}

}  // namespace Vandrel::Managers
