#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/device/JoystickInput.h"
#include "engine/physics/CharacterController.h"
#include "framework/input/PlayerScriptable.h"
#include "framework/levels/KTMonoBehaviour.h"

// A walking character steered by the on-screen joystick: once the level has started it walks
// over the ground plane in the direction the stick is pushed, turns smoothly to face it and
// drives its animator's "Run" and "Speed". It walks only while both of the stick's values are
// non-zero, so a stick pushed straight along one axis leaves it standing.
class CharacterMovement : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // Waits for this level's start.
  void OnSceneLoadComplete() override;
  // Finds the character controller on the own object and lets the character play.
  void StartPlayer(const engine::EventArgsPtr& args);
  // Suspends the character (its per-frame step stops) and resumes it.
  void GetInTurret(const engine::EventArgsPtr& args);
  void GetOutTurret(const engine::EventArgsPtr& args);

  // Reads the stick, walks and turns.
  void Update() override;

  float rotAngle = 0;             // the heading of the present input, degrees
  float turnnSmoothVelocity = 0;  // the turn's smoothing state
  engine::Handle<engine::CharacterController> controller;
  float inputHorizontal = 0;  // kept for authored content; nothing reads them
  float inputVertical = 0;
  engine::Handle<engine::JoystickInput> dynamicJoystick;
  engine::Handle<PlayerScriptable> _playerScriptable;
  engine::Handle<engine::Animator> anim;  // its object's local rotation is held at zero
  bool canPlay = false;

 private:
  // Walks by the stick when its object is shown, keeping the character at its standing height.
  void Walk(float h, float v, float deltaTime);
  // Turns the short way toward rotAngle.
  void Turn(float deltaTime);
  void SetRunning(bool running);
};
