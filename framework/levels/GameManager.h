#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "framework/levels/LevelList.h"
#include "framework/levels/PlayerDrawState.h"

namespace Vandrel::Managers {

// The game's state flags and the level flow: reloads the level on LevelFinish and
// LevelRestart, sets up a loaded level's components and starts it (at once, or on the
// first hold), and advances the level counter and play order on LevelSuccess.
class GameManager : public engine::Component {
 public:
  // Registers the eight handlers for the whole run.
  void Initialize();
  void ZoomIn(const engine::EventArgsPtr& args) { ZoomInState = true; }
  void ZoomOut(const engine::EventArgsPtr& args) { ZoomInState = false; }
  void Drawing(const engine::EventArgsPtr& args) { drawState = PlayerDrawState::PlayerDrawing; }
  void StoppedDrawing(const engine::EventArgsPtr& args) {
    drawState = PlayerDrawState::DrawingStopped;
  }
  // LevelLoaded: active scene, the scene-load set-up, then the level start.
  void LevelLoaded(const engine::EventArgsPtr& args);
  // The first hold after a level load starts the level, once.
  void StartGame(const engine::EventArgsPtr& args);
  // Loads "LevelLoaderScene" again (plain additive load, in effect next frame).
  void LoadLevel(const engine::EventArgsPtr& args);
  // Advances "Level" and rebuilds "LevelList" at the end of each pass.
  void LevelSuccess(const engine::EventArgsPtr& args);
  // 0 .. totalLevelCount - 1 in order; saves nothing.
  Scene::LevelList CreateLevelList() const;

  bool ZoomInState = false;
  engine::Handle<engine::GameObject> ActiveShip;
  PlayerDrawState drawState = PlayerDrawState::DrawingStopped;
  bool started = false;
  bool skipzoom = false;

 private:
  int tutorialLevelCount = 0;
  int totalLevelCount = 0;
  bool shuffle = false;
  bool waitingForHold_ = false;  // StartGame is registered on OnHoldStart
};

}  // namespace Vandrel::Managers
