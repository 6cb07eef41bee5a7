/*
 * Counts delivered cars toward a target, and on reaching it starts the next round and may announce
 * a new car type. Scene load restores the saved count and subscribes Delivered, which advances the
 * count, refreshes the display and hands over to CheckDeliveryStatus. The target comes from
 * DeliveryData, the car types from queueScriptable, and the slider also serves as the source of
 * the maximum for the progress text. Most references are optional, and a missing one skips just
 * the step that needs it.
 */
#include "gameplay/ferries/DeliveryController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/vehicles/CarScriptables.h"
#include "gameplay/vehicles/LineFollower.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace {

using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;
using Vandrel::Managers::Events::EventRunner;

// The saved count of deliveries toward the present target.
constexpr const char* kDeliveryKey = "Delivery";
// The new-car panel opens this long after a target is reached, in real seconds.
constexpr float kNewCarPanelDelay = 3.5f;

}  // namespace

void DeliveryController::OnSceneLoadComplete() {
  if (auto* bus = MainManager::Bus("DeliveryController")) {
    bus->Register(EventTypes::CarDelivered, EventHandler::Of(this, &DeliveryController::Delivered),
                  true);
  }
  // The target comes from the item's saved level, whoever else has loaded it before.
  if (DeliveryData) DeliveryData->Initialize();
  // Must come before ShowProgress, because ProgressLine reads the maximum back from the slider.
  if (deliverySlider) deliverySlider->SetMaxValue(static_cast<float>(Target()));
  counter = engine::PlayerPrefs::GetInt(kDeliveryKey, 0);
  if (deliverySlider) deliverySlider->SetValue(static_cast<float>(counter));
  ShowProgress();
  // Runs before CloseSlider, which looks for the listed types in this pool.
  if (queueScriptable) queueScriptable->AddCarsToList();
  CloseSlider();
}

void DeliveryController::Update() {
  if (engine::DebugMode::On() && engine::Input::GetKeyDown("b")) EventRunner::DeliverCar();
}

void DeliveryController::Delivered(const engine::EventArgsPtr& /*args*/) {
  if (punchIcon) punchIcon->SetTrigger("Punch");
  counter += 1;
  // Saved at every car so that progress outlasts the session. At a target of 5 the fifth car saves
  // 5, and CheckDeliveryStatus then overwrites it with 0.
  engine::PlayerPrefs::SetInt(kDeliveryKey, counter);
  ShowProgress();
  if (deliverySlider) deliverySlider->SetValue(static_cast<float>(counter));
  CheckDeliveryStatus();
}

void DeliveryController::CheckDeliveryStatus() {
  if (counter < Target()) return;
  counter = 0;
  engine::PlayerPrefs::SetInt(kDeliveryKey, 0);
  // Bought when affordable; the count restarts either way.
  if (DeliveryData) DeliveryData->Upgrade();
  if (deliverySlider) {
    deliverySlider->SetValue(0);
    // Target is read again after the upgrade, so the slider and the text below it take the new
    // round's goal.
    deliverySlider->SetMaxValue(static_cast<float>(Target()));
  }
  ShowProgress();
  const bool newType = AddReachedCarTypes();
  CloseSlider();
  if (!newType) return;
  ShowNewestCarIcon();
  engine::Handle<DeliveryController> self(this);
  // The handle is tested when the delay ends, as the component may be gone by then; the link ties
  // the pending call to the object.
  engine::Tweens::DelayedCall(kNewCarPanelDelay, [self] {
    if (self) self->OpenNewCarPanel();
  })->SetLink(gameObject());
}

// Hides the slider's parent once every type in AddCarList is in the pool. One missing type keeps
// it open, and an empty list closes it. Nothing here shows it again.
void DeliveryController::CloseSlider() {
  if (!queueScriptable || !deliverySlider) return;
  const auto& pool = queueScriptable->CarTypes;
  for (const auto& type : queueScriptable->AddCarList) {
    if (std::find(pool.begin(), pool.end(), type) == pool.end()) return;
  }
  if (engine::Transform* display = deliverySlider->transform()->parent()) {
    display->gameObject()->SetActive(false);
  }
}

// Follows the item's present value, so 7.6 gives 8 and 0.3 gives 1. Without the item, every
// delivery reaches the target.
int DeliveryController::Target() const {
  if (!DeliveryData) return 1;
  // Never below one delivery: a target of 0 would restart the count at every car.
  return std::max(1, engine::Mathf::RoundToInt(DeliveryData->value));
}

std::string DeliveryController::ProgressLine() const {
  const float maximum = deliverySlider ? deliverySlider->maxValue() : static_cast<float>(Target());
  // A maximum of 10 with 3 delivered leaves 7; a saved count above the maximum shows 0 instead of
  // a negative number.
  const int remaining = std::max(0, static_cast<int>(maximum) - counter);
  return "Deliver <color=#FF7800> " + std::to_string(remaining) + "</color> More Cars";
}

void DeliveryController::ShowProgress() {
  if (info) info->SetText(ProgressLine());
}

bool DeliveryController::AddReachedCarTypes() {
  if (!queueScriptable) return false;
  const std::size_t before = queueScriptable->CarTypes.size();
  queueScriptable->AddCarsToList();
  // Only growth counts as a new type; a pool that changes but keeps its length reports none.
  return queueScriptable->CarTypes.size() > before;
}

void DeliveryController::ShowNewestCarIcon() {
  if (!Icon || !queueScriptable || queueScriptable->CarTypes.empty()) return;
  // Takes the last entry as the newest, which holds only while new types are appended. The empty
  // check above is needed because back() on an empty list is undefined.
  const engine::Prefab* newest = queueScriptable->CarTypes.back().get();
  // Read from the template as authored: no car is placed just to look at its data.
  const LineFollower* car = newest ? newest->GetComponent<LineFollower>() : nullptr;
  const CarScriptables* data = car ? car->carData.get() : nullptr;
  if (!data || !data->carIcon) {
    engine::Debug::Log("DeliveryController: the newest car type has no icon to show");
    return;
  }
  Icon->SetSprite(data->carIcon);
}

void DeliveryController::OpenNewCarPanel() {
  // The HUD is looked up when the delay ends, so the panel opened is the one present then.
  auto* hub = MainManager::Instance();
  auto* panel = hub && hub->menuManager ? hub->menuManager->GamePanel() : nullptr;
  if (!panel || !panel->NewCarPanel) {
    engine::Debug::Log("DeliveryController: the HUD has no new-car panel to open");
    return;
  }
  panel->NewCarPanel->SetActive(true);
}
