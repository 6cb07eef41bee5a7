#include "engine/vcam/CameraBrain.h"

#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace engine {
namespace {

// Accumulated frame times within this much of the blend time end the blend.
constexpr float kBlendEndSlack = 1e-5f;

}  // namespace

void CameraBrain::UpdateBrain(VirtualCamera* live, float deltaTime) {
  if (!live) return;
  if (live != live_.get()) {
    BeginChange(*live);
  } else if (blending_) {
    elapsed_ += deltaTime;
  }
  live->UpdateCamera(deltaTime);
  if (blending_) {
    if (VirtualCamera* from = blendFrom_.get()) {
      from->UpdateCamera(deltaTime);
      from_ = from->State();
    }
    if (elapsed_ >= blend_.time - kBlendEndSlack) blending_ = false;
  }
  state_ =
      blending_ ? CameraState::Lerp(from_, live->State(), blend_.Weight(elapsed_)) : live->State();
  Apply();
}

void CameraBrain::BeginChange(VirtualCamera& next) {
  VirtualCamera* previous = live_.get();
  live_ = &next;
  elapsed_ = 0.0f;
  if (!previous || defaultBlend.IsCut()) {
    blending_ = false;
    blendFrom_.reset();
    return;
  }
  // Mid-blend the view reached so far is frozen and blended from; otherwise the previous
  // camera keeps moving with its targets while the view leaves it.
  blendFrom_ = blending_ ? nullptr : previous;
  from_ = state_;
  blend_ = defaultBlend;
  blending_ = true;
}

void CameraBrain::Apply() {
  transform()->SetPositionAndRotation(state_.position, state_.rotation);
  if (applyLens) {
    applyLens(state_.lens);
  } else if (Camera* camera = GetComponent<Camera>()) {
    camera->orthographic = state_.lens.orthographic;
    camera->fieldOfView = state_.lens.fieldOfView;
    camera->orthographicSize = state_.lens.OrthographicSizeFor(camera->aspect());
  }
}

void CameraBrain::OnEnable() {
  gameObject()->world().Service<VirtualCameraSystem>().AddBrain(*this);
}

void CameraBrain::OnDisable() {
  gameObject()->world().Service<VirtualCameraSystem>().RemoveBrain(*this);
}

}  // namespace engine
