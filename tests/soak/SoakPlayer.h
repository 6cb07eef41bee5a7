#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"

namespace soak {

// A scripted player of the real level: each turn it reads the state dump and makes one
// random move a player could make there, through the engine's input queue. In a ferry's
// close-up it drags a car that may move toward a free deck cell or zooms out; on the map it
// zooms onto a docked ferry, drags a docked ferry toward an open port across the water, or
// presses a port's or ferry's purchase button and answers the panel that opens. The moves
// are random within what the dump shows, from a fixed seed, so a run can be played again.
class SoakPlayer {
 public:
  // `step` runs one frame of the game.
  SoakPlayer(engine::World& world, unsigned seed, std::function<void()> step);

  // One move and a short pause after it.
  void Turn();

  struct Moves {
    int carDrags = 0;
    int ferryDrags = 0;
    int zooms = 0;
    int zoomOuts = 0;
    int purchaseTaps = 0;
    int purchases = 0;
    int waits = 0;
  };
  const Moves& moves() const { return moves_; }
  // Prints each move with its game time, to follow a run that broke a rule.
  void SetTrace(bool on) { trace_ = on; }

 private:
  void InCloseUp(const nlohmann::json& dump);
  void OnMap(const nlohmann::json& dump);
  bool AnswerPanel(const nlohmann::json& dump);
  bool DragCar(const nlohmann::json& dump);
  bool DragFerry(const nlohmann::json& dump);
  bool TapButton(const nlohmann::json& dump, const std::function<bool(const std::string&)>& which);
  void Wait(double seconds);
  void Trace(const std::string& move) const;

  void Tap(engine::Vector2 pixels);
  void Drag(const std::vector<engine::Vector3>& through, int steps);
  // Where the main camera shows a world point, window pixels from the bottom left.
  static engine::Vector2 Seen(const engine::Vector3& point);
  float Jitter(float size);
  bool Chance(double p);
  template <class T>
  const T& Pick(const std::vector<T>& among);

  engine::World& world_;
  std::mt19937 random_;
  std::function<void()> step_;
  Moves moves_;
  bool trace_ = false;
};

}  // namespace soak
