#include "framework/ui/PanelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Vandrel::Managers::Menu {

void PanelManager::Initialize() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) engine::Debug::Log("PanelManager on '" + name() + "': no canvas group");
}

void PanelManager::StopAppearDisappearCoroutine() {
  if (appearDisappearCoroutine) StopRoutine(appearDisappearCoroutine);
  appearDisappearCoroutine = {};
}

void PanelManager::Appear(const engine::EventArgsPtr& eventArgs) {
  StopAppearDisappearCoroutine();
  gameObject()->SetActive(true);
  appearDisappearCoroutine = StartRoutine(AppearRoutine());
}

void PanelManager::Disappear() {
  if (!gameObject()->activeSelf()) return;
  StopAppearDisappearCoroutine();
  appearDisappearCoroutine = StartRoutine(DisappearRoutine());
}

engine::Routine PanelManager::AppearRoutine() {
  while (canvasGroup && canvasGroup->alpha() < 1.0f) {
    canvasGroup->SetAlpha(canvasGroup->alpha() + engine::Time::unscaledDeltaTime() / appearTime);
    co_await engine::NextFrame{};
  }
  if (canvasGroup) {
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
  }
}

engine::Routine PanelManager::DisappearRoutine() {
  while (canvasGroup && canvasGroup->alpha() > 0.0f) {
    canvasGroup->SetAlpha(canvasGroup->alpha() - engine::Time::unscaledDeltaTime() / disappearTime);
    co_await engine::NextFrame{};
  }
  if (canvasGroup) {
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
  }
  gameObject()->SetActive(false);
}

}  // namespace Vandrel::Managers::Menu
