#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/vcam/CameraState.h"
#include "engine/vcam/Lens.h"

namespace engine {

class Transform;

// One authored view of the scene. Its pose is its object's transform; an optional follow
// target moves that object to a fixed offset from the target and an optional look-at target
// turns it to face the target, each with its own damping. The camera brain shows whichever
// virtual camera was enabled last on an active object, and steps that camera (and the one it
// blends from) once per frame at the brain's time.
class VirtualCamera : public Component {
 public:
  // The lens the view takes while this camera is shown.
  Lens lens;
  // The object this camera keeps `followOffset` away from; empty for none. Reads empty once
  // the target is destroyed, and the camera then stays where it was.
  Handle<Transform> follow;
  // The object this camera turns to face; empty for none (the authored rotation is kept).
  Handle<Transform> lookAt;
  // Where the camera stands relative to its follow target, in world axes.
  Vector3 followOffset{0.0f, 0.0f, -10.0f};
  // Time constant of the follow in seconds: each such span closes about 63% of the gap;
  // 0 keeps up at once.
  float followDamping = 0.0f;
  // Time constant of the turn toward the look-at target in seconds; 0 turns at once.
  float lookAtDamping = 0.0f;

  // The view this camera gives now: its object's world pose and its lens.
  CameraState State() const;
  // Moves and turns the camera's object toward its targets over `deltaTime` seconds. Runs at
  // most once per frame; the first step after a frame without one snaps to the targets, so a
  // camera that has just been switched to starts where its targets put it.
  void UpdateCamera(float deltaTime);

  // Offers this camera to the camera brain as the latest one switched on.
  void OnEnable() override;
  // Takes this camera out of the brain's choice.
  void OnDisable() override;

 private:
  void Follow(Transform& target, float blend);
  void Look(Transform& target, float blend);

  std::int64_t lastStepFrame_ = -2;  // frame of the last UpdateCamera
};

}  // namespace engine
