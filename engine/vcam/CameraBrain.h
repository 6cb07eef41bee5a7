#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/vcam/CameraBlend.h"
#include "engine/vcam/CameraState.h"
#include "engine/vcam/Lens.h"

namespace engine {

class VirtualCamera;

// Sits on the main camera's object and makes it show the live virtual camera. Every frame
// after LateUpdate it poses its own object's transform and hands the lens to `applyLens`.
// When the live camera changes it blends from the previous view to the new camera over
// `defaultBlend`; a blend that is interrupted by another change starts the next blend from
// the view reached so far. The first camera, and a camera that follows one that has been
// destroyed (a level unloaded), is cut to.
class CameraBrain : public Component {
 public:
  // How a change of camera is blended (ease in-out over 1 s unless authored otherwise).
  CameraBlend defaultBlend;
  // When set the brain runs on real time, so blends go on while the game is paused.
  bool ignoreTimeScale = false;
  // Receives the blended lens every frame a camera is shown; when empty the lens goes to the
  // Camera on the brain's own object.
  std::function<void(const Lens&)> applyLens;

  // The camera being shown or blended to; nullptr before the first one.
  VirtualCamera* activeCamera() const { return live_.get(); }
  // True while a blend between two cameras is under way.
  bool isBlending() const { return blending_; }
  // The view the brain gave this frame: its object's pose and the blended lens.
  const CameraState& state() const { return state_; }
  // The blended lens of that view.
  const Lens& lens() const { return state_.lens; }

  // One frame of the brain with `live` as the camera to show (nullptr keeps the view where it
  // is): picks up a change, advances the blend, poses the object, applies the lens.
  void UpdateBrain(VirtualCamera* live, float deltaTime);

  // Joins and leaves the world's camera system.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BeginChange(VirtualCamera& next);
  void Apply();

  Handle<VirtualCamera> live_;       // the camera shown or blended to
  Handle<VirtualCamera> blendFrom_;  // the camera blended from; empty when frozen
  CameraState from_;                 // the view blended from
  CameraState state_;                // the view given this frame
  CameraBlend blend_;                // the blend under way
  float elapsed_ = 0.0f;
  bool blending_ = false;
};

}  // namespace engine
