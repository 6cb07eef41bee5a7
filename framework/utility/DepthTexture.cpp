/*
 * Turns on depth texture rendering for the camera found at start, if any.
 */
#include "framework/utility/DepthTexture.h"

void DepthTexture::Start() {
  cam = GetComponent<engine::Camera>();
  if (cam) cam->depthTextureMode = engine::DepthTextureMode::Depth;
}
