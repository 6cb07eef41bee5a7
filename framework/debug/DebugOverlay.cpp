/*
 * Draws live game values over the screen in debug mode. Awake builds the canvas and the frame-rate
 * text, which FPSText then keeps current; Update rewrites the other four labels each frame. The
 * car and ferry counts come from a provider shared by all overlays, which the gameplay sets
 * through SetCountsProvider.
 */
#include "framework/debug/DebugOverlay.h"

#include <string>

#include "engine/core/DebugMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/MainManager.h"
#include "framework/debug/FPSText.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/CurrencyManager.h"

namespace Vandrel::Utility::Debugger {

namespace {

// A function-local static is created on first use, so a provider can be set before any overlay
// exists.
DebugOverlay::CountsProvider& Provider() {
  static DebugOverlay::CountsProvider provider;
  return provider;
}

constexpr int kFontSize = 24;
const engine::Color kTextColor(1, 1, 0.2f, 1);

// The first currency's balance, or 0 when no hub or wallet is loaded.
int Balance(const engine::World& world) {
  // A search rather than Instance, which would create an empty hub when none is loaded.
  auto* hub = world.FindObjectOfType<Managers::MainManager>();
  if (!hub || !hub->currencyManager || hub->currencyManager->currencies.empty()) return 0;
  return hub->currencyManager->currencies.front().currencyAmount;
}

}  // namespace

void DebugOverlay::SetCountsProvider(CountsProvider provider) {
  Provider() = std::move(provider);
}

void DebugOverlay::Awake() {
  if (engine::DebugMode::On()) Build();
}

void DebugOverlay::Build() {
  engine::GameObject* object = gameObject()->world().CreateObject("DebugCanvas");
  object->transform()->SetParent(transform(), false);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Canvas>()->sortingOrder = 1000;
  // Drawn over everything, it only shows: every tap goes on to the game under it.
  auto* group = object->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  canvas_ = object->AddComponent<KTDebuggerCanvas>();
  canvas_->DrawText("FPS", {20, -110, 200, 40}, Anchors::TopLeft, "0", kTextColor, kFontSize,
                    engine::FontStyle::Bold);
  auto* fps = object->AddComponent<FPSText>();
  // Relies on the FPS label being the first text drawn on this canvas; drawing another before it
  // would hand FPSText the wrong one.
  fps->fpsText = canvas_->texts.front();
}

void DebugOverlay::Update() {
  // Without debug mode Build never ran, so there is nothing to draw on.
  if (!canvas_) return;
  // Calling an empty std::function throws, so a missing provider is replaced by zero counts.
  const DebugGameCounts counts = Provider() ? Provider()() : DebugGameCounts{};
  const auto draw = [this](const char* name, engine::Rect rect, Anchors anchor,
                           const std::string& text) {
    canvas_->DrawText(name, rect, anchor, text, kTextColor, kFontSize, engine::FontStyle::Normal);
  };
  // The saved level counts from 0, so 0 is shown as "Level 1". Rows are 36 high: the next one down
  // sits at -110 - 36 = -146.
  draw("Level", {-20, -110, 220, 36}, Anchors::TopRight,
       "Level " + std::to_string(Managers::LevelManager::SavedLevel() + 1));
  draw("Balance", {-20, -146, 220, 36}, Anchors::TopRight,
       "Balance " + std::to_string(Balance(gameObject()->world())));
  draw("CarsWaiting", {20, 56, 260, 36}, Anchors::BottomLeft,
       "Cars waiting " + std::to_string(counts.carsWaiting));
  draw("FerriesSailing", {20, 20, 260, 36}, Anchors::BottomLeft,
       "Ferries sailing " + std::to_string(counts.ferriesSailing));
}

}  // namespace Vandrel::Utility::Debugger
