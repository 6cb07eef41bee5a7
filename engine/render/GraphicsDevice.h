#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

namespace engine {

class Material;
class Mesh;
class Texture2D;

// One drawn copy of a mesh: its local-to-world matrix (column-major) and the matrix that
// turns its normals (the cofactors of the upper 3x3, column-major; normalised on the GPU).
struct MeshInstance {
  float model[16];
  float normal[9];
};

// A vertex of the blended quads that lines, particles and the UI are made of: position,
// texture coordinate and colour (RGBA bytes). Four per quad, in order around it.
struct QuadVertex {
  float x, y, z;         // position (pixels in the overlay)
  float u, v;            // texture coordinate
  std::uint8_t rgba[4];  // colour
};

// The view a camera draws with.
struct DrawCamera {
  Matrix4x4 viewProjection;  // world to clip space
  Rect pixelRect;            // where on the frame, in pixels
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor;
  // A gradient drawn behind the camera's world will fill every pixel the world leaves, so
  // clearing the colour would only be painted over.
  bool backgroundFills = false;
};

// The light of a frame: one directional light and the ambient colour.
struct DrawLighting {
  Vector3 direction = Vector3::forward();  // the way the light travels
  Color color = Color::black();            // light colour times intensity; black when none
  Color ambient;
};

// What a device was asked to draw in the last frame (tests check batching with it).
struct DeviceStats {
  int drawCalls = 0;      // mesh batches, gradients and quad batches
  int meshInstances = 0;  // mesh copies drawn
  int quads = 0;          // line, particle and UI quads
};

// Where frames go: the OpenGL device of a window, or the headless device that draws
// nothing. The renderer does all culling, sorting and batching before it calls these.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // "OpenGL" or "headless", for logs.
  virtual std::string name() const = 0;
  // Starts a frame of the given size in pixels.
  virtual void BeginFrame(int width, int height) = 0;
  // Sets the viewport and view of one camera and clears as it asks.
  virtual void BeginCamera(const DrawCamera& camera) = 0;
  // Fills the camera's rectangle with a vertical gradient behind everything. `behindDrawn`:
  // drawn after the opaque meshes at the far plane, so it fills only the pixels they left
  // (the depth must have been cleared for this camera); otherwise drawn first, over the
  // whole rectangle.
  virtual void DrawGradient(Color top, Color bottom, bool behindDrawn) = 0;
  // Draws copies of one sub-mesh with one material.
  virtual void DrawMeshInstances(const Mesh& mesh, int subMesh, const Material& material,
                                 const DrawLighting& lighting, const MeshInstance* instances,
                                 int count) = 0;
  // Draws blended quads in the current view (lines, particles), depth-tested, not written.
  virtual void DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) = 0;
  // Switches to the overlay: the whole frame, x and y in pixels from the bottom left, no depth.
  virtual void BeginOverlay() = 0;
  // Ends the frame (the window shows it when it swaps).
  virtual void EndFrame() = 0;
  // The last finished frame as RGBA bytes, bottom row first; false when there is none.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;

  // Counts of the last frame (reset by BeginFrame).
  const DeviceStats& stats() const { return stats_; }

 protected:
  DeviceStats stats_;
};

}  // namespace engine
