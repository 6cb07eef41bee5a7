#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldService.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class OverlayPass;
class ParticleSystem;
class Transform;
class ViewPass;
class World;

// What the renderer did in the last frame, beyond the device's own counts.
struct RenderStats {
  int cameras = 0;           // cameras drawn
  int visibleRenderers = 0;  // mesh renderers inside a camera's view (summed over cameras)
  int culledRenderers = 0;   // mesh renderers outside it (or, when outside, on a hidden layer)
};

// Draws one world each frame at the Render phase: every enabled camera in depth order (opaque
// meshes batched by material and mesh, its gradient background, blended meshes back to
// front, lines and particles, the view passes such as world-space canvases, the debug
// shapes), then the overlay passes (the screen's UI). Components register
// themselves when enabled. Draws go to a GraphicsDevice: the headless one until the program
// gives it a window's OpenGL device.
class Renderer : public WorldService {
 public:
  // Hooks RenderFrame into the world's Render phase, drawing to a headless device.
  explicit Renderer(World& world);

  // The device frames go to; setting one replaces the headless device.
  GraphicsDevice& device() { return *device_; }
  void SetDevice(std::unique_ptr<GraphicsDevice> device);
  // A device still being made (a window opening on its own thread): `finish` waits for it and
  // gives it (nullptr keeps the headless device). It is called at the first frame drawn, so
  // the frame's updates run while the device is made.
  void SetDeviceWhenReady(std::function<std::unique_ptr<GraphicsDevice>()> finish);

  // The ambient light colour added to every lit surface.
  Color ambientLight = Color(0.4f, 0.4f, 0.4f, 1.0f);

  // Draws one frame now (the Render hook calls this); nothing while drawing is off.
  void RenderFrame();
  // Whether frames are drawn at all: off while nobody can see them (a minimised window), so
  // the device is given no work. On by default.
  bool drawing() const { return drawing_; }
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // Counts of the last frame.
  const RenderStats& stats() const { return stats_; }

  // Registration of enabled components and overlay passes (components do this themselves).
  void Add(Camera* camera);
  void Remove(Camera* camera);
  void Add(MeshRenderer* renderer);
  void Remove(MeshRenderer* renderer);
  void Add(Light* light);
  void Remove(Light* light);
  void Add(LineRenderer* line);
  void Remove(LineRenderer* line);
  void Add(ParticleSystem* particles);
  void Remove(ParticleSystem* particles);
  void Add(OverlayPass* pass);
  void Remove(OverlayPass* pass);
  void Add(ViewPass* pass);
  void Remove(ViewPass* pass);
  // Makes the renderer work out a mesh renderer's box again at the next frame, even if it has
  // not moved: its mesh or materials changed.
  void Invalidate(const MeshRenderer* renderer);
  // Enabled cameras in the order they were enabled.
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  // One sub-mesh of one renderer with one material, waiting to be drawn.
  struct DrawItem {
    std::uint64_t key;
    float distance;
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    int subMesh;
  };

  // What a camera's culling needs of one enabled mesh renderer, kept side by side with the
  // others so the many renderers out of view are skipped without visiting their objects.
  // The sphere is kept in the space of the root of the renderer's tree: while that tree only
  // moves as a whole (a car waiting in line, a ferry sailing with its deck), the root alone
  // places it, and the renderer's own transform is never asked.
  struct CullRecord {
    const Transform* root = nullptr;  // the tree's root when recorded; valid while known
    bool known = false;               // false: work it out from the renderer
    std::uint64_t treeVersion = 0;    // the root's tree version when recorded
    std::uint64_t rootVersion = 0;    // the root's version the world sphere was placed at
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t meshVersion = 0;
    Vector3 rootCenter;  // the sphere in the root's space
    float rootRadius = 0;
    Vector3 center;  // the sphere in the world
    float radius = 0;
  };

  // Keeps the box a renderer found out of view, so the next frames skip it until it moves.
  static void Remember(CullRecord& record, const MeshRenderer& renderer);
  // The record's world sphere for where its root is now: false when the tree changed shape
  // or the mesh changed, and the renderer must be asked.
  static bool PlaceFromRoot(CullRecord& record);
  // Places the record's sphere in the world by where its root is now.
  static void PlaceSphere(CullRecord& record);
  void DrawCameraView(const Camera& camera);
  void Collect(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawItems(std::vector<DrawItem>& items);
  void DrawGradients(bool behindDrawn);
  void DrawQuadRenderers(const Camera& camera, const Matrix4x4& viewProjection);
  DrawLighting Lighting() const;

  World& world_;
  FrameHook hook_;
  std::unique_ptr<GraphicsDevice> device_;
  std::function<std::unique_ptr<GraphicsDevice>()> pendingDevice_;
  RenderStats stats_;
  bool drawing_ = true;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<CullRecord> records_;  // one per mesh renderer, same order
  std::vector<Light*> lights_;
  std::vector<LineRenderer*> lines_;
  std::vector<ParticleSystem*> particles_;
  std::vector<OverlayPass*> overlays_;
  std::vector<ViewPass*> viewPasses_;
  // Scratch lists kept between frames so a steady frame allocates nothing.
  std::vector<Camera*> sortedCameras_;
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> transparent_;
  std::vector<const Material*> gradients_;
  std::vector<MeshInstance> instances_;
  std::vector<QuadVertex> quads_;
};

}  // namespace engine
