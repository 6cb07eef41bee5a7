#pragma once

#include <memory>

#include "framework/events/IntArgs.h"
#include "framework/events/Vector3Args.h"

namespace Vandrel::Managers::Events {

// The raisers of the game's events: each builds its event's payload and hands it to the
// hub's bus. Before start-up has made the bus they log and do nothing.
class EventRunner {
 public:
  EventRunner() = delete;

  static void LevelStart();  // payload: the saved "Level" at the moment of the raise
  static void LevelFail();
  static void LevelSuccess();
  static void LevelRestart();
  static void LevelFinish();
  static void LoadSceneStart(bool levelFinish);
  static void LoadSceneFinish();
  static void ChangeVibMode(bool vibModeOn);
  static void EarnCurrency(int currencyId, int amount, bool addIncrementally);
  // Raises CurrencySpent and returns true when the wallet holds at least `amount`;
  // otherwise (or for an unknown currency) raises nothing and returns false.
  static bool SpendCurrency(int currencyId, int amount, bool incremental);
  static void Stationary(const std::shared_ptr<Vector3Args>& args);
  static void HoldStart(const std::shared_ptr<Vector3Args>& args);
  static void HoldFinish(const std::shared_ptr<Vector3Args>& args);
  static void ZoomOut();
  static void ZoomIn(const std::shared_ptr<IntArgs>& args);
  static void OpenBuyPanel(const std::shared_ptr<IntArgs>& args);
  static void UnlockPort(const std::shared_ptr<IntArgs>& args);
  static void BuyShip(const std::shared_ptr<IntArgs>& args);
  static void DeliverCar();
  static void PlayerDrawing();
  static void StoppedDrawing();  // logs "PlayerStoppedDrawing" first
  static void CheckPorts();
  static void CheckGrid();
};

}  // namespace Vandrel::Managers::Events
