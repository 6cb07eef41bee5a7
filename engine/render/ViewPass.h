#pragma once

namespace engine {

class Camera;
class GraphicsDevice;

// Drawing that belongs in each camera's view of the world, after its meshes, lines and
// particles: blended quads placed in world space, tested against what is nearer (the
// world-space canvases). A pass registers with the world's Renderer, which runs it in the
// view of every camera it draws.
class ViewPass {
 public:
  virtual ~ViewPass() = default;
  // Draws into the camera's view; the device has begun that camera.
  virtual void DrawInView(GraphicsDevice& device, const Camera& camera) = 0;
};

}  // namespace engine
