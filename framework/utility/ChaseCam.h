#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Vandrel::Utility {

// A camera rig that glides to one of its target points (one per camera mode), faces a target,
// may follow a roll target's up direction, and can shake. It steps after every frame on game
// time; a shake keeps jittering while the game is paused but its time does not run down then.
class ChaseCam : public engine::Component {
 public:
  // Keeps the authored smoothing time for EnableRotation.
  void Awake() override;
  // The shake or the glide and look-at.
  void LateUpdate() override;

  // Selects target point cMode when moveTo has one; any other value is ignored.
  void SetCameraMode(int cMode);
  // Shakes for 0.5 s around the present offset from the current target point.
  void Shake();
  // Moves the current target point to (-6, 0, 0) in its parent, for the camera to glide there.
  void Finish();
  // A four times slower glide and up-following.
  void DisableRotation();
  // The glide and up-following at the authored speed again.
  void EnableRotation();

  int cameraMode() const { return cameraMode_; }

  engine::Handle<engine::Transform> lookAt;               // what the camera faces; optional
  std::vector<engine::Handle<engine::Transform>> moveTo;  // target points, one per mode
  engine::Handle<engine::Transform> rollTo;  // optional: whose up direction the camera follows
  float chaseTime = 0.5f;       // smoothing time of the glide and up-following, seconds
  float shakeDuration = 0.5f;   // shake time left; shaking while above 0
  float shakeAmount = 0.7f;     // shake radius
  float decreaseFactor = 1.0f;  // how fast the shake time runs down

 private:
  // The current target point, or null when there is none.
  engine::Transform* Target() const;
  void ShakeStep(float deltaTime);
  void FollowStep(float deltaTime);

  engine::Vector3 shakeMoveTo;    // the shake's base offset, set by Shake
  engine::Vector3 mVelocity;      // smoothing state of the glide
  engine::Vector3 mRollVelocity;  // smoothing state of the up direction
  int cameraMode_ = 0;
  float chaseTimeReserve = 0;  // chaseTime as authored
};

}  // namespace Vandrel::Utility
