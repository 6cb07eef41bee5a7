/*
 * Turns the registered components of a world into device calls once per frame. RenderFrame sorts
 * the cameras by depth and gives each to DrawCameraView, where Collect culls the mesh renderers
 * into opaque, transparent and gradient lists that are then sorted and drawn in batches. Those
 * lists are members reused by every camera, so one view must be finished before the next is
 * collected. Culling leans on one CullRecord per mesh renderer, kept at the same index as the
 * renderer itself. Components are held as raw pointers, so each must be removed before it is
 * destroyed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/DebugMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PointerRays.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenState.h"
#include "engine/render/ViewPass.h"

namespace engine {
namespace {

// The six planes of a view, from its world-to-clip matrix; a plane is (normal, offset).
struct Frustum {
  Vector4 planes[6];

  // A point is inside the clip volume when -w <= x <= w, and likewise for y and z. Each inequality
  // is a sum or difference of the fourth row and another one, which gives a plane whose value is
  // positive inside. Dividing by the normal's length turns that value into a distance in world
  // units, so it can be compared with a sphere's radius; a zero normal is left as it is.
  explicit Frustum(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    for (Vector4& p : planes) {
      const float length = Vector3(p.x, p.y, p.z).magnitude();
      if (length > 0) p = p / length;
    }
  }

  // A sphere is outside once it lies wholly behind one plane: at distance -3 a radius of 2 is
  // rejected and a radius of 3 is kept. The test errs towards keeping, since a sphere near a
  // corner can be outside the view without being wholly behind any single plane.
  bool Touches(Vector3 center, float radius) const {
    for (const Vector4& p : planes) {
      if (p.x * center.x + p.y * center.y + p.z * center.z + p.w < -radius) return false;
    }
    return true;
  }
};

// Keeps the order of the remaining items, and does nothing when the item is not in the list.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Adding an item twice leaves it at its first place, so a list never draws the same component
// twice. List order matters: it settles ties between cameras of equal depth and sets the order of
// the passes.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Opaque items sort by queue, program, material, mesh and sub-mesh so equal ones sit
// together; truncated ids only cost a split batch, never a wrong draw.
std::uint64_t SortKey(const Material& material, const Mesh& mesh, int subMesh) {
  // From the top: 12 bits of queue, 4 of shader kind, 24 of material id, 16 of mesh id and 8 of
  // sub-mesh. Material 3, mesh 5 and sub-mesh 1 give 0x03000501 in the lower 48 bits. The shader
  // kind is not masked, so its values must stay below 16 or they would run into the queue.
  return (static_cast<std::uint64_t>(material.renderQueue() & 0xFFF) << 52) |
         (static_cast<std::uint64_t>(material.shaderKind()) << 48) |
         ((material.id() & 0xFFFFFF) << 24) | ((mesh.id() & 0xFFFF) << 8) |
         static_cast<std::uint64_t>(subMesh & 0xFF);
}

}  // namespace

// Presses on colliders go through the main camera unless something else (a test) has set
// the pointer's rays.
Renderer::Renderer(World& world)
    : world_(world),
      hook_(world, FramePhase::Render, HookOrder::kRenderer, [this] { RenderFrame(); }),
      device_(std::make_unique<HeadlessDevice>()) {
  // The provider captures nothing and looks up the main camera at each call, so it does not depend
  // on this renderer staying alive. Without a main camera it returns false and leaves the ray
  // untouched.
  if (!PointerRays::HasProvider()) {
    PointerRays::SetProvider([](Vector2 screen, Ray& ray) {
      Camera* camera = Camera::main();
      if (!camera) return false;
      ray = camera->ScreenPointToRay(screen);
      return true;
    });
  }
}

// A null device falls back to the headless one, so device_ always points to something and the
// drawing code can use it unchecked.
void Renderer::SetDevice(std::unique_ptr<GraphicsDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<HeadlessDevice>();
}

void Renderer::Add(Camera* camera) {
  AddOnce(cameras_, camera);
}
void Renderer::Remove(Camera* camera) {
  Erase(cameras_, camera);
}
void Renderer::Add(Light* light) {
  AddOnce(lights_, light);
}
void Renderer::Remove(Light* light) {
  Erase(lights_, light);
}
void Renderer::Add(LineRenderer* line) {
  AddOnce(lines_, line);
}
void Renderer::Remove(LineRenderer* line) {
  Erase(lines_, line);
}
void Renderer::Add(ParticleSystem* particles) {
  AddOnce(particles_, particles);
}
void Renderer::Remove(ParticleSystem* particles) {
  Erase(particles_, particles);
}
void Renderer::Add(OverlayPass* pass) {
  AddOnce(overlays_, pass);
}
void Renderer::Remove(OverlayPass* pass) {
  Erase(overlays_, pass);
}
void Renderer::Add(ViewPass* pass) {
  AddOnce(viewPasses_, pass);
}
void Renderer::Remove(ViewPass* pass) {
  Erase(viewPasses_, pass);
}

// slot_ is both the index into the two parallel lists and the mark of being registered, with a
// negative value meaning not registered. The new record starts with known false, so the renderer
// itself is asked at its first culling.
void Renderer::Add(MeshRenderer* renderer) {
  if (renderer->slot_ >= 0) return;
  renderer->slot_ = static_cast<int>(meshRenderers_.size());
  meshRenderers_.push_back(renderer);
  records_.emplace_back();
}

// Fills the gap with the last entry, so removal takes the same time however long the list is:
// removing slot 1 of 0 to 3 moves slot 3's renderer and record into slot 1. The renderer may
// itself be the last one, so its slot_ is set to -1 only after the moved entry's slot_ has been
// written.
void Renderer::Remove(MeshRenderer* renderer) {
  const int slot = renderer->slot_;
  if (slot < 0) return;
  MeshRenderer* last = meshRenderers_.back();
  meshRenderers_[slot] = last;
  records_[slot] = std::move(records_.back());
  last->slot_ = slot;
  meshRenderers_.pop_back();
  records_.pop_back();
  renderer->slot_ = -1;
}

// Only the flag is cleared; Collect then goes to the renderer instead of its record. A renderer
// that is not registered has no record and is ignored.
void Renderer::Invalidate(const MeshRenderer* renderer) {
  if (renderer->slot_ >= 0) records_[renderer->slot_].known = false;
}

void Renderer::SetDeviceWhenReady(std::function<std::unique_ptr<GraphicsDevice>()> finish) {
  pendingDevice_ = std::move(finish);
}

void Renderer::RenderFrame() {
  // The callback is moved out before it is called, so it runs once even if it gives null, and it
  // may itself set another. This comes before the drawing check, so a pending device is taken even
  // in a frame that draws nothing.
  if (pendingDevice_) {
    auto finish = std::move(pendingDevice_);
    pendingDevice_ = nullptr;
    if (std::unique_ptr<GraphicsDevice> made = finish()) SetDevice(std::move(made));
  }
  const ScreenState& screen = world_.Service<ScreenState>();
  // Reset before the drawing check, so a skipped frame reports zeros rather than the counts of an
  // earlier one.
  stats_ = RenderStats();
  if (!drawing_) return;
  device_->BeginFrame(screen.width, screen.height);
  // Sorting works on a copy because cameras() promises the order of enabling.
  sortedCameras_.assign(cameras_.begin(), cameras_.end());
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer from the heap.
  for (size_t i = 1; i < sortedCameras_.size(); ++i) {
    // The strict comparison leaves cameras of equal depth in the order they were enabled: A, B, C
    // with depths 1, 0, 0 become B, C, A.
    for (size_t k = i; k > 0 && sortedCameras_[k]->depth < sortedCameras_[k - 1]->depth; --k) {
      std::swap(sortedCameras_[k], sortedCameras_[k - 1]);
    }
  }
  for (const Camera* camera : sortedCameras_) DrawCameraView(*camera);
  device_->BeginOverlay();
  for (OverlayPass* pass : overlays_) pass->DrawOverlay(*device_, screen.width, screen.height);
  device_->EndFrame();
  // Ended once, after the last camera, because each camera's view appends the debug shapes for
  // itself.
  if (DebugMode::On()) DebugDraw::EndFrame(world_.clocks().unscaledDeltaTime);
}

DrawLighting Renderer::Lighting() const {
  DrawLighting lighting;
  lighting.ambient = ambientLight;
  float brightest = -1;
  for (const Light* light : lights_) {
    const float strength = light->intensity * (light->color.r + light->color.g + light->color.b);
    if (strength <= brightest) continue;
    brightest = strength;
    lighting.direction = light->transform()->forward();
    lighting.color = light->color * light->intensity;
  }
  return lighting;
}

void Renderer::DrawCameraView(const Camera& camera) {
  ++stats_.cameras;
  DrawCamera view;
  view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  view.pixelRect = camera.pixelRect();
  view.clearFlags = camera.clearFlags;
  view.backgroundColor = camera.backgroundColor;
  // Has to come before BeginCamera, because whether the view's background will be filled by
  // gradients is known only once they are collected.
  Collect(camera, view.viewProjection);
  // With the depth cleared the background goes after the opaque meshes and fills only what
  // they left; a camera that keeps the depth before it paints its background under all it
  // draws, over what earlier cameras drew.
  const bool behindDrawn = camera.clearFlags != CameraClearFlags::Nothing;
  view.backgroundFills = behindDrawn && !gradients_.empty();
  device_->BeginCamera(view);
  if (!behindDrawn) DrawGradients(false);
  std::sort(opaque_.begin(), opaque_.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  DrawItems(opaque_);
  if (behindDrawn) DrawGradients(true);
  // Blended surfaces need what lies behind them drawn first, so the furthest go first. Equal
  // distances fall back to the key, which keeps identical items together for batching.
  std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.key < b.key;
  });
  DrawItems(transparent_);
  DrawQuadRenderers(camera, view.viewProjection);
  for (ViewPass* pass : viewPasses_) pass->DrawInView(*device_, camera);
  if (DebugMode::On()) {
    // The scratch list may still hold the last particle system's quads from DrawQuadRenderers.
    quads_.clear();
    const int count = DebugDraw::AppendQuads(camera.transform()->position(), quads_);
    if (count > 0) device_->DrawQuads(quads_.data(), count, nullptr);
  }
}

void Renderer::DrawGradients(bool behindDrawn) {
  for (const Material* gradient : gradients_) {
    device_->DrawGradient(gradient->GetColor("_TopColor"), gradient->GetColor("_BottomColor"),
                          behindDrawn);
  }
}

// Sorts the mesh renderers' materials into the three lists for one camera. A renderer goes through
// up to two tests: its record's sphere first, then, if that cannot rule it out, its own freshly
// prepared sphere.
void Renderer::Collect(const Camera& camera, const Matrix4x4& viewProjection) {
  opaque_.clear();
  transparent_.clear();
  gradients_.clear();
  const Frustum frustum(viewProjection);
  const Vector3 eye = camera.transform()->position();
  const Vector3 forward = camera.transform()->forward();
  for (size_t slot = 0; slot < meshRenderers_.size(); ++slot) {
    CullRecord& record = records_[slot];
    // Most renderers of a big level are out of view: their record alone says so, moved or not.
    if (PlaceFromRoot(record) && !frustum.Touches(record.center, record.radius)) {
      ++stats_.culledRenderers;
      continue;
    }
    MeshRenderer* renderer = meshRenderers_[slot];
    // A record stays known only while its renderer is out of view. From here on it is renewed
    // solely by Remember below, so a renderer that is seen is asked again for the next camera or
    // frame.
    record.known = false;
    // The mask has one bit per layer: a renderer on layer 3 is drawn only if bit 3, value 8, is
    // set.
    if (!(camera.cullingMask & (1 << renderer->gameObject()->layer()))) continue;
    if (!renderer->Prepare()) continue;
    const Mesh& mesh = *renderer->preparedMesh();
    const auto& materials = renderer->sharedMaterials();
    bool anyInView = false, gradient = false;
    for (size_t i = 0; i < materials.size(); ++i) {
      const Material* material = materials[i].get();
      if (!material) continue;
      if (material->shaderKind() == ShaderKind::Gradient) {
        gradients_.push_back(material);
        gradient = true;
        continue;
      }
      if (!anyInView) {
        // The sphere belongs to the whole renderer, so it is tested once, at the first material
        // that draws the mesh. The instance data is prepared only after it passes.
        if (!frustum.Touches(renderer->worldCenter(), renderer->worldRadius())) break;
        anyInView = true;
        renderer->PrepareInstance();
      }
      // Materials beyond the last sub-mesh draw that sub-mesh again: three materials on a mesh
      // with two sub-meshes use 0, 1 and 1.
      const int subMesh = std::min(static_cast<int>(i), mesh.subMeshCount() - 1);
      DrawItem item{SortKey(*material, mesh, subMesh), 0, renderer, &mesh, material, subMesh};
      if (material->transparent()) {
        // This is depth along the view direction, not straight-line distance: a centre 3 ahead and
        // 4 to the side counts as 3, not 5.
        item.distance = Vector3::Dot(renderer->worldCenter() - eye, forward);
        transparent_.push_back(item);
      } else {
        opaque_.push_back(item);
      }
    }
    if (anyInView) {
      ++stats_.visibleRenderers;
      continue;
    }
    // Renderers that have only null or gradient materials also end up here and count as culled.
    ++stats_.culledRenderers;
    // A gradient fills the background whatever the box, so it is never skipped.
    if (!gradient) Remember(record, *renderer);
  }
}

// The known flag is checked first because root and mesh may be null without it. A changed mesh or
// tree version makes the stored sphere useless, while a change of the root's version alone only
// means moving it. Returning true says the world sphere is current, not that it is in view.
bool Renderer::PlaceFromRoot(CullRecord& record) {
  if (!record.known || record.mesh->version() != record.meshVersion) return false;
  const Transform& root = *record.root;
  if (root.treeVersion() != record.treeVersion) return false;
  if (root.version() != record.rootVersion) PlaceSphere(record);
  return true;
}

// The largest axis scale keeps the sphere big enough under uneven scaling: radius 2 under scales
// 1, 3 and 2 becomes 6. Storing the root's version spares this work for later cameras and frames
// until the root moves.
void Renderer::PlaceSphere(CullRecord& record) {
  const Matrix4x4& placement = record.root->localToWorldMatrix();
  record.center = placement.MultiplyPoint3x4(record.rootCenter);
  record.radius = record.rootRadius * placement.largestAxisScale();
  record.rootVersion = record.root->version();
}

void Renderer::Remember(CullRecord& record, const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.preparedMesh_;
  // The record holds the mesh, so it stays valid to ask even if the filter lets go of it.
  if (record.mesh.get() != mesh) record.mesh = renderer.filter_->mesh();
  // If the filter now holds a different mesh from the one prepared, nothing can be recorded. The
  // record stays unknown and the renderer is asked again next time.
  if (record.mesh.get() != mesh) return;
  const Transform* own = renderer.transform();
  const Transform* root = own->root();
  record.root = root;
  record.treeVersion = root->treeVersion();
  record.meshVersion = renderer.meshVersion_;
  record.known = true;
  // Worked out from the root's placement, so the first frame agrees with the ones after.
  const Matrix4x4 inRoot = root->worldToLocalMatrix() * own->localToWorldMatrix();
  // The root's own placement cancels out of this sphere. With no rotation or scaling, a child 2
  // along x from a root at 10 is stored at 2, and when the root moves to 50 PlaceSphere puts it at
  // 52.
  MeshRenderer::WorldSphere(inRoot, mesh->bounds(), record.rootCenter, record.rootRadius);
  PlaceSphere(record);
}

// Draws each run of neighbouring items with the same mesh, material and sub-mesh in one call, so
// the list must be sorted beforehand: A, A, B, A takes three calls, of 2, 1 and 1 instances. Runs
// are compared by pointer rather than by key, so two items whose shortened ids collide are still
// drawn apart.
void Renderer::DrawItems(std::vector<DrawItem>& items) {
  const DrawLighting lighting = Lighting();
  size_t start = 0;
  while (start < items.size()) {
    const DrawItem& first = items[start];
    instances_.clear();
    size_t end = start;
    while (end < items.size() && items[end].mesh == first.mesh &&
           items[end].material == first.material && items[end].subMesh == first.subMesh) {
      instances_.push_back(items[end].renderer->instance());
      ++end;
    }
    device_->DrawMeshInstances(*first.mesh, first.subMesh, *first.material, lighting,
                               instances_.data(), static_cast<int>(instances_.size()));
    start = end;
  }
}

void Renderer::DrawQuadRenderers(const Camera& camera, const Matrix4x4& viewProjection) {
  const Frustum frustum(viewProjection);
  const Vector3 eye = camera.transform()->position();
  for (const LineRenderer* line : lines_) {
    if (!(camera.cullingMask & (1 << line->gameObject()->layer()))) continue;
    Vector3 center;
    float radius = 0;
    line->WorldSphere(center, radius);
    if (!frustum.Touches(center, radius)) continue;
    // The quads depend on the eye position, so they are asked for separately for each camera. They
    // come as four vertices each, so 12 vertices are passed on as 3 quads.
    const std::vector<QuadVertex>& quads = line->Quads(eye);
    const Texture2D* texture = line->material ? line->material->mainTexture().get() : nullptr;
    if (!quads.empty())
      device_->DrawQuads(quads.data(), static_cast<int>(quads.size() / 4), texture);
  }
  // Particle quads are built along the camera's right and up axes. Systems are checked by layer
  // only, with no sphere test, and each gets its own draw call because its texture may differ.
  const Vector3 right = camera.transform()->right(), up = camera.transform()->up();
  for (const ParticleSystem* particles : particles_) {
    if (!(camera.cullingMask & (1 << particles->gameObject()->layer()))) continue;
    quads_.clear();
    const int count = particles->AppendQuads(right, up, quads_);
    const Texture2D* texture =
        particles->material ? particles->material->mainTexture().get() : nullptr;
    if (count > 0) device_->DrawQuads(quads_.data(), count, texture);
  }
}

}  // namespace engine
