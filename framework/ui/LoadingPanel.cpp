/*
 * Turns the panel's show and hide calls into closing and opening the transition, with the panel's
 * own times.
 */
#include "framework/ui/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "framework/events/BoolArgs.h"

namespace Vandrel::Managers::Menu {

void LoadingPanel::Appear(const engine::EventArgsPtr& eventArgs) {
  auto* levelFinish = dynamic_cast<Events::BoolArgs*>(eventArgs.get());
  // The cast gives nullptr for a missing payload or another type, which then counts as false.
  bool finishGame = levelFinish && levelFinish->value;
  if (looneyToons) looneyToons->CloseTheCircle(appearTime, finishGame);
}

void LoadingPanel::Disappear() {
  if (looneyToons) looneyToons->OpenTheCircle(disappearTime);
}

void LoadingPanel::Close() {
  gameObject()->SetActive(false);
}

}  // namespace Vandrel::Managers::Menu
