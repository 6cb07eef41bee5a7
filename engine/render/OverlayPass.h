#pragma once

namespace engine {

class GraphicsDevice;

// Drawing that goes over every camera's picture, in screen pixels (the UI's canvases).
// A pass registers with the world's Renderer, which runs it after the world each frame.
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  // Draws the overlay; the device is already in overlay mode for a frame of this size.
  virtual void DrawOverlay(GraphicsDevice& device, int width, int height) = 0;
};

}  // namespace engine
