#pragma once

#include <cstdint>

// Every notification of the event bus, by value. Values are part of the game's data.
enum class EventTypes : std::int32_t {
  LevelStart = 0,
  LevelFail = 1,
  LevelSuccess = 2,
  LevelFinish = 3,
  LevelRestart = 4,
  LoadSceneStart = 5,
  LoadSceneFinish = 6,
  ProgressChange = 7,
  VibrationChange = 8,
  CurrencyEarned = 9,
  CurrencySpent = 10,
  BoughtItem = 11,
  LevelLoaded = 12,
  OnStationary = 13,
  OnHoldStart = 14,
  OnHoldFinish = 15,
  OnPause = 16,
  OnResume = 17,
  OnRestartClick = 18,
  getinturret = 19,
  ZoomOutMap = 20,
  ZoomToShip = 21,
  BuyPort = 22,
  UnlockPort = 23,
  BuyShip = 24,
  CarDelivered = 25,
  DrawingStopped = 26,
  PlayerDrawing = 27,
  CheckPorts = 28,
  CheckGrids = 29,
  Skipout = 30,
  SkipIn = 31,
};

// Number of members of EventTypes.
inline constexpr int kEventTypeCount = 32;
