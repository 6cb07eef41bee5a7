#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vandrel::Managers::Menu {

// A HUD counter of one currency: its icon and its amount followed by its sign. It punches
// its scale when the amount changes and can count up (or down) to a new amount over about
// half a second of game time.
class CurrencyUI : public engine::Component {
 public:
  // Sets the icon and the sign, then shows the amount.
  void Initialize(std::shared_ptr<engine::Sprite> currencyIcon, std::string currencySign,
                  int currencyAmount);
  // Shows an amount at once (punching when it differs from the shown one); stops a count.
  void SetCurrency(int nextAmount);
  // Punches and counts toward an amount, replacing a count under way.
  void SetCurrencyIncremental(int nextAmount);
  // Punches the scale of punchAnimationParent, ending the previous punch at rest first.
  void PunchAnimation();

  engine::Handle<engine::Text> currencyAmountText;
  engine::Handle<engine::Image> currencyImage;
  engine::Handle<engine::Transform> flyCurrencyTargetTransform;
  float punch = 0.2f;
  float punchDuration = 0.5f;
  int vibrato = 6;
  engine::Handle<engine::Transform> punchAnimationParent;
  std::string currencySign;
  std::int32_t currencyAmount = 0;
  engine::RoutineHandle incrementRoutine;
  engine::TweenHandle punchTween;

 private:
  // One step a frame: closes a growing share of the gap, then shows the exact amount.
  engine::Routine MoneyChangeRoutine(int nextAmount);
  // Writes the amount and the sign.
  void ShowAmount();
  // Sets the amount as SetCurrency does, without touching the count.
  void Apply(int nextAmount);
};

}  // namespace Vandrel::Managers::Menu
