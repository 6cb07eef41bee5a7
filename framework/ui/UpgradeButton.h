#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/services/UpgradeItemData.h"

namespace KT::GameMechanics::IncrementalIdle {

// A button that sells the levels of one upgrade item: it shows the level and the price
// ("Max" at the last level), greys out while the item cannot be bought, and punches its
// scale after a purchase. It refreshes on LevelLoaded and CurrencySpent.
class UpgradeButton : public engine::Component {
 public:
  // Finds the canvas group, registers the two refreshes (once), then refreshes.
  void Initialize();
  // The refresh: interactable and opaque when the item can be bought, the two labels.
  void SetupUI();
  // The same refresh, for a control to call.
  void UpdateButton() { SetupUI(); }
  // The press action: buys a level and, on success, punches the button.
  void Upgrade();
  // Whether Upgrade would buy now: the item's own test, on the price the label shows, so the
  // label and the button agree and a live button always buys.
  bool Affordable() const;
  // Removes the refreshes from the bus.
  void OnDestroy() override;

  engine::Handle<UpgradeItemData> item;
  engine::Vector2 punch{0.1f, 0.1f};
  int punchVibrato = 10;
  float punchDuration = 0.3f;
  float inactiveAlpha = 0.5f;
  engine::Handle<engine::Text> level;
  engine::Handle<engine::Text> price;
  engine::Handle<engine::CanvasGroup> group;
  engine::TweenHandle punchTween;

 private:
  void Refresh(const engine::EventArgsPtr&) { SetupUI(); }
  engine::NotCopied<bool> registered_;  // a copy registers its own refreshes
};

}  // namespace KT::GameMechanics::IncrementalIdle
