#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

// Has the camera on its object keep a depth texture.
class DepthTexture : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Handle<engine::Camera> cam;
};
