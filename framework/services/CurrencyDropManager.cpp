/*
 * Stages a currency reward on screen with pooled objects and still credits the amount when it
 * cannot be shown. The label and the flying icon each make a shared CurrencyReward, take an object
 * from a pool, hand the reward to the effect component on it, place the object and start a tween
 * whose completion credits the reward. The 3D pickup is given the plain amount and id instead, and
 * a reward is made for it here only as a fallback. Without a hub, a pool manager or a pooled
 * object, the credit happens at once.
 */
#include "framework/services/CurrencyDropManager.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/services/CurrencyReward.h"
#include "framework/services/PoolingManager.h"
#include "framework/ui/CurrencyDropElementController.h"
#include "framework/ui/CurrencyDropText.h"

namespace Vandrel::Managers {

using engine::GameObject;
using engine::Handle;
using engine::Tweens;
using engine::Vector3;

namespace {

// The label: grows, credits, waits, shrinks.
constexpr float kGrowTime = 0.5f;
// OutBack runs past its end value before it settles, so the label briefly swells beyond
// `targetScale`.
constexpr float kGrowOvershoot = 5.0f;
constexpr float kShrinkDelay = 0.1f;
constexpr float kShrinkTime = 0.3f;
// The icon's flight.
constexpr float kFlyTime = 1.0f;

// Hands an object that cannot show its effect back to its pool.
void GiveBack(GameObject* object) {
  // Deactivation is what returns the object, through PoolElement::OnDisable, when its pool takes
  // objects back that way. Null is accepted, so callers need not test first.
  if (object) object->SetActive(false);
}

}  // namespace

void CurrencyDropManager::CurrencyText(const Vector3& position, int increasingAmount,
                                       int currencyElementId, float targetScale) {
  constexpr const char* kCaller = "CurrencyDropManager.CurrencyText";
  // Shared with the tween's callback, which keeps the reward alive even if the label goes away. A
  // second Credit on it does nothing.
  auto reward = std::make_shared<CurrencyReward>(increasingAmount, currencyElementId);
  PoolingManager* pools = Pools(kCaller);
  GameObject* object = pools ? pools->GetGameObjectById(PoolID::CurrencyText) : nullptr;
  CurrencyDropText* label = object ? object->GetComponent<CurrencyDropText>() : nullptr;
  // One test covers three cases: no pools, no object from the pool, and an object without the
  // component. Only the last is logged here.
  if (!label) {
    if (object)
      engine::Debug::Log(std::string(kCaller) + ": '" + object->name() +
                         "' has no CurrencyDropText; the reward is credited at once");
    GiveBack(object);
    reward->Credit();
    return;
  }
  label->Begin(reward);
  engine::Transform* placed = object->transform();
  // The tween grows from the current scale, so it has to be zero here whatever the label's last
  // use left.
  placed->SetLocalScale(Vector3::zero());
  placed->SetPosition(ScreenPoint(position, kCaller));
  const CurrencyCounterTarget counter = Counter(currencyElementId, kCaller);
  if (label->TargetText) {
    std::string text = "+";
    text += std::to_string(increasingAmount);
    label->TargetText->SetText(text);
  }
  // Without a counter the label still plays where it is. FlyCurrency gives up in that case, as its
  // icon would have nowhere to go.
  if (counter.counter) placed->SetParent(counter.counter.get(), true);
  // The callbacks hold a handle and not the raw pointer, because the label may be destroyed before
  // a tween completes; the handle then tests false.
  Handle<CurrencyDropText> self(label);
  label->Track(Tweens::Scale(placed, targetScale, kGrowTime)
                   ->SetEase(engine::Ease::OutBack, kGrowOvershoot)
                   ->OnComplete([self, reward] {
                     // Credited before the handle is tested, so the payout does not depend on the
                     // label still existing.
                     reward->Credit();
                     if (!self) return;
                     self->Track(Tweens::Scale(self->transform(), 0.0f, kShrinkTime)
                                     ->SetEase(engine::Ease::InSine)
                                     ->SetDelay(kShrinkDelay)
                                     ->OnComplete([self] {
                                       if (!self) return;
                                       // End runs before the deactivation, while the label is
                                       // still out of its pool and cannot have been handed to
                                       // another reward.
                                       self->End();
                                       self->gameObject()->SetActive(false);
                                     }));
                   }));
}

void CurrencyDropManager::FlyCurrency(const Vector3& flyPosition, int increasingAmount,
                                      int currencyElementId) {
  constexpr const char* kCaller = "CurrencyDropManager.FlyCurrency";
  auto reward = std::make_shared<CurrencyReward>(increasingAmount, currencyElementId);
  PoolingManager* pools = Pools(kCaller);
  GameObject* object = pools ? pools->GetGameObjectById(PoolID::Currency) : nullptr;
  if (!object) {
    reward->Credit();
    return;
  }
  RewardEffect* effect = object->GetComponent<RewardEffect>();
  // The icon's template needs no effect component of its own: the first use adds one, and later
  // uses of the same object find it.
  if (!effect) effect = object->AddComponent<RewardEffect>();
  effect->Begin(reward);
  engine::Transform* placed = object->transform();
  placed->SetPosition(ScreenPoint(flyPosition, kCaller));
  const CurrencyCounterTarget counter = Counter(currencyElementId, kCaller);
  // The counter is both parent and destination, so without it the flight is called off: the effect
  // is ended, the icon goes back and the amount is credited now.
  if (!counter.counter) {
    effect->End();
    GiveBack(object);
    reward->Credit();
    return;
  }
  engine::Image* icon = object->GetComponent<engine::Image>();
  if (icon && counter.currencyImage) icon->SetSprite(counter.currencyImage->sprite());
  placed->SetParent(counter.counter.get(), true);
  // MoveLocal works in the parent's space. The icon and the target are both direct children of the
  // counter, so the target's local position can be used unchanged; with no target the icon flies
  // to the counter's origin.
  const Vector3 target = counter.flyCurrencyTargetTransform
                             ? counter.flyCurrencyTargetTransform->localPosition()
                             : Vector3::zero();
  Handle<RewardEffect> self(effect);
  effect->Track(Tweens::MoveLocal(placed, target, kFlyTime)->OnComplete([self, reward] {
    // Unlike the label, the icon is retired before the credit, so listeners to CurrencyEarned find
    // it already inactive.
    if (self) {
      self->End();
      self->gameObject()->SetActive(false);
    }
    reward->Credit();
  }));
}

// Inside the class the plain name means this method, so the enum has to be written with a leading
// `::`.
void CurrencyDropManager::CurrencyDropElement(::CurrencyDropElement currencyDropElement,
                                              const Vector3& startPosition, float targetScale,
                                              int increasingAmount, int currencyElementId,
                                              bool flyCurrency, float currencyEndDelay,
                                              float jumpPower, float jumpTime) {
  constexpr const char* kCaller = "CurrencyDropManager.CurrencyDropElement";
  PoolingManager* pools = Pools(kCaller);
  GameObject* object =
      pools ? pools->GetGameObjectById(PoolID::CurrencyDropElement, startPosition,
                                       engine::Quaternion::identity(), Vector3::zero())
            : nullptr;
  auto* pickup = object ? object->GetComponent<CurrencyDropElementController>() : nullptr;
  if (!pickup) {
    if (object)
      engine::Debug::Log(std::string(kCaller) + ": '" + object->name() +
                         "' has no CurrencyDropElementController; the reward is "
                         "credited at once");
    GiveBack(object);
    CurrencyReward(increasingAmount, currencyElementId).Credit();
    return;
  }
  // From here on the pickup sees to the credit; crediting here as well would pay the reward twice.
  pickup->GetCurrencyDropElement(currencyDropElement, startPosition, targetScale, increasingAmount,
                                 currencyEndDelay, flyCurrency, currencyElementId, jumpPower,
                                 jumpTime);
}

PoolingManager* CurrencyDropManager::Pools(const char* caller) {
  MainManager* hub = MainManager::Instance();
  PoolingManager* pools = hub ? hub->poolingManager.get() : nullptr;
  if (!pools) {
    engine::Debug::Log(std::string(caller) +
                       ": the hub has no poolingManager; the reward is credited at once");
  }
  return pools;
}

CurrencyCounterTarget CurrencyDropManager::Counter(int currencyElementId,
                                                   const char* caller) const {
  CurrencyCounterTarget counter;
  // Calling an empty std::function throws, so an unset lookup is treated like an id the HUD does
  // not show.
  if (counterLookup) counter = counterLookup(currencyElementId);
  if (!counter.counter) {
    engine::Debug::Log(std::string(caller) + ": the HUD shows no counter of currency " +
                       std::to_string(currencyElementId));
  }
  return counter;
}

Vector3 CurrencyDropManager::ScreenPoint(const Vector3& world, const char* caller) {
  if (engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenPoint(world);
  engine::Debug::Log(std::string(caller) + ": there is no main camera; the world point is used");
  return world;
}

}  // namespace Vandrel::Managers
