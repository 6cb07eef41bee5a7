/*
 * Gives game code one call per event, so callers need not deal with the event value, the payload
 * type or the bus. Except for Stationary, the calls go through Raise, which asks the hub for the
 * bus and runs the handlers before it returns. Events without data pass a null payload, which
 * their handlers must not dereference. SpendCurrency is the one raiser that checks a condition
 * first.
 */
#include "framework/events/EventRunner.h"

#include "engine/core/Debug.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/levels/LevelManager.h"
#include "framework/services/SavedKeys.h"

namespace Vandrel::Managers::Events {
namespace {

// The raiser's name goes to the hub with the lookup; when no bus comes back, the payload is
// dropped.
void Raise(EventTypes type, const engine::EventArgsPtr& args, const char* raiser) {
  if (EventManager* bus = MainManager::Bus(raiser)) bus->InvokeEvent(type, args);
}

}  // namespace

void EventRunner::LevelStart() {
  // The level is read once, before Raise looks for the bus, so the handlers of one raise share the
  // same number.
  Raise(EventTypes::LevelStart, std::make_shared<IntArgs>(LevelManager::SavedLevel()),
        "EventRunner.LevelStart");
}

void EventRunner::LevelFail() {
  Raise(EventTypes::LevelFail, nullptr, "EventRunner.LevelFail");
}

void EventRunner::LevelSuccess() {
  Raise(EventTypes::LevelSuccess, nullptr, "EventRunner.LevelSuccess");
}

void EventRunner::LevelRestart() {
  Raise(EventTypes::LevelRestart, nullptr, "EventRunner.LevelRestart");
}

void EventRunner::LevelFinish() {
  Raise(EventTypes::LevelFinish, nullptr, "EventRunner.LevelFinish");
}

void EventRunner::LoadSceneStart(bool levelFinish) {
  Raise(EventTypes::LoadSceneStart, std::make_shared<BoolArgs>(levelFinish),
        "EventRunner.LoadSceneStart");
}

void EventRunner::LoadSceneFinish() {
  Raise(EventTypes::LoadSceneFinish, nullptr, "EventRunner.LoadSceneFinish");
}

void EventRunner::ChangeVibMode(bool vibModeOn) {
  Raise(EventTypes::VibrationChange, std::make_shared<BoolArgs>(vibModeOn),
        "EventRunner.ChangeVibMode");
}

// Nothing is checked here: the currency id and the amount reach the handlers as given.
void EventRunner::EarnCurrency(int currencyId, int amount, bool addIncrementally) {
  Raise(EventTypes::CurrencyEarned,
        std::make_shared<CurrencyArgs>(currencyId, amount, addIncrementally),
        "EventRunner.EarnCurrency");
}

bool EventRunner::SpendCurrency(int currencyId, int amount, bool incremental) {
  MainManager* hub = MainManager::Instance();
  if (!hub || !hub->currencyManager) {
    engine::Debug::Log("EventRunner.SpendCurrency: there is no wallet");
    return false;
  }
  Currencies::Currency* currency =
      hub->currencyManager->Find(currencyId, "EventRunner.SpendCurrency");
  // Holding exactly the amount is enough: with 50 held, spending 50 passes and 51 is refused. The
  // balance is only read here; nothing is subtracted.
  if (!currency || currency->currencyAmount < amount) return false;
  // Handlers run inside this call, so a raised spend has reached them by the time the caller gets
  // true.
  Raise(EventTypes::CurrencySpent, std::make_shared<CurrencyArgs>(currencyId, amount, incremental),
        "EventRunner.SpendCurrency");
  return true;
}

void EventRunner::Stationary(const std::shared_ptr<Vector3Args>& args) {
  // InvokeEvent with OnStationary would miss the handlers added through RegisterOnStationary, so
  // this calls the separate channel directly.
  if (EventManager* bus = MainManager::Bus("EventRunner.Stationary")) bus->RunOnStationary(args);
}

void EventRunner::HoldStart(const std::shared_ptr<Vector3Args>& args) {
  // Handlers receive the caller's own object, not a copy, so later changes to it show through a
  // kept pointer.
  Raise(EventTypes::OnHoldStart, args, "EventRunner.HoldStart");
}

void EventRunner::HoldFinish(const std::shared_ptr<Vector3Args>& args) {
  Raise(EventTypes::OnHoldFinish, args, "EventRunner.HoldFinish");
}

void EventRunner::ZoomOut() {
  Raise(EventTypes::ZoomOutMap, nullptr, "EventRunner.ZoomOut");
}

void EventRunner::ZoomIn(const std::shared_ptr<IntArgs>& args) {
  Raise(EventTypes::ZoomToShip, args, "EventRunner.ZoomIn");
}

void EventRunner::OpenBuyPanel(const std::shared_ptr<IntArgs>& args) {
  Raise(EventTypes::BuyPort, args, "EventRunner.OpenBuyPanel");
}

void EventRunner::UnlockPort(const std::shared_ptr<IntArgs>& args) {
  Raise(EventTypes::UnlockPort, args, "EventRunner.UnlockPort");
}

void EventRunner::BuyShip(const std::shared_ptr<IntArgs>& args) {
  Raise(EventTypes::BuyShip, args, "EventRunner.BuyShip");
}

void EventRunner::DeliverCar() {
  Raise(EventTypes::CarDelivered, nullptr, "EventRunner.DeliverCar");
}

void EventRunner::PlayerDrawing() {
  Raise(EventTypes::PlayerDrawing, nullptr, "EventRunner.PlayerDrawing");
}

void EventRunner::StoppedDrawing() {
  engine::Debug::Log("PlayerStoppedDrawing");
  Raise(EventTypes::DrawingStopped, nullptr, "EventRunner.StoppedDrawing");
}

void EventRunner::CheckPorts() {
  Raise(EventTypes::CheckPorts, nullptr, "EventRunner.CheckPorts");
}

void EventRunner::CheckGrid() {
  Raise(EventTypes::CheckGrids, nullptr, "EventRunner.CheckGrid");
}

}  // namespace Vandrel::Managers::Events
