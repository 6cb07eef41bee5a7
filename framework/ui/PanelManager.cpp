#include "framework/ui/PanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vandrel::Managers::Menu {
namespace {

// The alpha change of one fade step: the frame's real time over the fade time, or the
// whole range at once for a fade time of 0 or less.
float FadeStep(float fadeTime) {
  return fadeTime > 0 ? engine::Time::unscaledDeltaTime() / fadeTime : 1.0f;
}

}  // namespace

void PanelManager::Initialize() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
}

void PanelManager::Appear(const engine::EventArgsPtr& eventArgs) {
  StopAppearDisappearCoroutine();
  gameObject()->SetActive(true);
  // The panel takes presses from the frame it opens: a press during the fade-in lands on
  // the panel, never on what lies behind it.
  if (canvasGroup) {
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
  }
  appearDisappearCoroutine = StartRoutine(AppearRoutine());
}

void PanelManager::Disappear() {
  if (!gameObject()->activeSelf()) return;
  StopAppearDisappearCoroutine();
  appearDisappearCoroutine = StartRoutine(DisappearRoutine());
}

void PanelManager::StopAppearDisappearCoroutine() {
  if (!appearDisappearCoroutine) return;
  StopRoutine(appearDisappearCoroutine);
  appearDisappearCoroutine = {};
}

engine::Routine PanelManager::AppearRoutine() {
  while (canvasGroup && canvasGroup->alpha() < 1.0f) {
    canvasGroup->SetAlpha(canvasGroup->alpha() + FadeStep(appearTime));
    co_await engine::NextFrame{};
  }
}

engine::Routine PanelManager::DisappearRoutine() {
  while (canvasGroup && canvasGroup->alpha() > 0.0f) {
    canvasGroup->SetAlpha(canvasGroup->alpha() - FadeStep(disappearTime));
    co_await engine::NextFrame{};
  }
  if (canvasGroup) {
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
  }
  gameObject()->SetActive(false);
}

}  // namespace Vandrel::Managers::Menu
