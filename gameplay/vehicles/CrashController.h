#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class LineFollower;

// A car's crash reaction: another car touching it while it drives sends it home.
class CrashController : public engine::Component {
 public:
  // A car entering this car's trigger while it is moving: crash, then home after 0.52 s.
  void OnTriggerEnter(engine::Collider* other) override;
  // The route's end: the braking animation 0.52 s later.
  void Stop();

  engine::Handle<LineFollower> carController;  // the car's route follower
  engine::Handle<engine::Animator> anim;       // "Crash" and "Break" triggers
  engine::Handle<engine::GameObject> crashFX;  // activated at a crash

  // A crash happened and the car has not been sent home yet.
  bool returnPending() const { return returnPending_; }

 private:
  bool returnPending_ = false;  // a crash waits to send the car home; later contacts are ignored
};
