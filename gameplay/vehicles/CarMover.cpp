#include "gameplay/vehicles/CarMover.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/Haptic.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/vehicles/EmojiController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace {

using Vandrel::Managers::MainManager;

// The turn toward each leg's end, the drive to the way-out and the drive on to the exit.
constexpr float kTurnSeconds = 0.2f;
constexpr float kWayOutSeconds = 0.5f;
constexpr float kExitSeconds = 2.0f;
// Each delivered car earns this much of currency 0, shown by a label grown to this scale.
constexpr int kReward = 10;
constexpr float kRewardScale = 1.2f;

}  // namespace

void CarMover::MoveToShipExit(float delay, const engine::Vector3& pos,
                              const engine::Vector3& finalPos) {
  transform()->SetParent(nullptr);
  if (LineFollower* car = GetComponent<LineFollower>()) {
    car->FreeCells();
    if (car->shipdetector) car->shipdetector->SetEnabled(true);
  }
  engine::Handle<CarMover> self(this);
  // The wait runs on real time; the drives on game time.
  engine::Tweens::DelayedCall(delay, [self, pos, finalPos] {
    if (!self) return;
    engine::Tweens::LookAt(self->transform(), pos, kTurnSeconds);
    engine::Tweens::Move(self->transform(), pos, kWayOutSeconds)->OnComplete([self, finalPos] {
      if (self) self->MoveToExit(finalPos);
    });
  })->SetLink(gameObject());
}

void CarMover::MoveToExit(const engine::Vector3& pos) {
  if (EmojiController* emoji = GetComponent<EmojiController>()) emoji->PlayHappyEmoji();
  if (ActiveShip) ActiveShip->ZoomOutToMap();
  MainManager* hub = MainManager::Instance();
  if (hub && hub->currencyDropManager) {
    hub->currencyDropManager->CurrencyText(transform()->position(), kReward, 0, kRewardScale);
  }
  Vandrel::Managers::Haptic::Medium();
  Vandrel::Managers::Events::EventRunner::DeliverCar();
  engine::Handle<engine::GameObject> car(gameObject());
  engine::Tweens::LookAt(transform(), pos, kTurnSeconds);
  engine::Tweens::Move(transform(), pos, kExitSeconds)->OnComplete([car] {
    if (car) car->world().Destroy(car.get());
  });
}
