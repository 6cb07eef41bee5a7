/*
 * Readies a mesh's instance data for the Renderer in two steps, so that matrices are worked out
 * only when wanted. Prepare compares mesh and transform versions with those last seen, refreshes
 * the world sphere on a change and raises instanceStale_. PrepareInstance then fills the matrices
 * if that flag is up, so it must come after Prepare to pick up a move. Material changes go through
 * Invalidate, which reaches the Renderer only while slot_ is not negative.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The cofactor matrix of m's upper 3x3, signed so a mirrored transform keeps outward
// normals: proportional to the inverse transpose, which the shader normalises away.
void NormalMatrix(const Matrix4x4& m, float out[9]) {
  const Vector3 c0(m(0, 0), m(1, 0), m(2, 0)), c1(m(0, 1), m(1, 1), m(2, 1)),
      c2(m(0, 2), m(1, 2), m(2, 2));
  // Cofactors need no division, so a flattened axis is no trouble. Scale (2,1,1) gives columns
  // (1,0,0), (0,2,0), (0,0,2), which is the inverse transpose times 2.
  Vector3 n0 = Vector3::Cross(c1, c2), n1 = Vector3::Cross(c2, c0), n2 = Vector3::Cross(c0, c1);
  // This dot product is the determinant; it is negative for a mirrored transform, whose cofactors
  // would turn the normals inward.
  if (Vector3::Dot(c0, n0) < 0) {
    n0 = -n0;
    n1 = -n1;
    n2 = -n2;
  }
  const Vector3 columns[3] = {n0, n1, n2};
  for (int c = 0; c < 3; ++c) {
    out[c * 3 + 0] = columns[c].x;
    out[c * 3 + 1] = columns[c].y;
    out[c * 3 + 2] = columns[c].z;
  }
}

}  // namespace

// Only the materials are taken over. The filter, sphere and slot belong to the other object and
// must not be shared.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), materials_(other.materials_) {}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  Invalidate();
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  // Gives the returned reference something lasting to point at when there are no materials.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  Invalidate();
}

void MeshRenderer::Invalidate() {
  if (slot_ >= 0) gameObject()->world().Service<Renderer>().Invalidate(this);
}

void MeshRenderer::OnEnable() {
  gameObject()->world().Service<Renderer>().Add(this);
}

void MeshRenderer::OnDisable() {
  gameObject()->world().Service<Renderer>().Remove(this);
}

const Mesh* MeshRenderer::CurrentMesh() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  MeshFilter* filter = filter_.get();
  return filter ? filter->mesh().get() : nullptr;
}

bool MeshRenderer::Prepare() {
  const Mesh* mesh = CurrentMesh();
  if (!mesh || mesh->vertexCount() == 0 || materials_.empty()) return false;
  const std::uint64_t version = transform()->version();
  // The pointer is compared as well as the version, since two different meshes can have the same
  // version number.
  if (mesh == preparedMesh_ && version == transformVersion_ && mesh->version() == meshVersion_) {
    return true;
  }
  preparedMesh_ = mesh;
  transformVersion_ = version;
  meshVersion_ = mesh->version();
  instanceStale_ = true;
  WorldSphere(transform()->localToWorldMatrix(), mesh->bounds(), worldCenter_, worldRadius_);
  return true;
}

void MeshRenderer::WorldSphere(const Matrix4x4& model, const Bounds& local, Vector3& center,
                               float& radius) {
  center = model.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  const Vector3 axes[3] = {model.MultiplyVector({e.x, 0, 0}), model.MultiplyVector({0, e.y, 0}),
                           model.MultiplyVector({0, 0, e.z})};
  // With perpendicular axes this is the distance from the centre to a box corner: extents (1,2,2)
  // unscaled give 3. A box of zero size gets a tiny radius instead of none.
  radius = std::sqrt(axes[0].sqrMagnitude() + axes[1].sqrMagnitude() + axes[2].sqrMagnitude()) +
           (e == Vector3::zero() ? 1e-3f : 0.0f);
}

void MeshRenderer::PrepareInstance() {
  if (!instanceStale_) return;
  instanceStale_ = false;
  const Matrix4x4& model = transform()->localToWorldMatrix();
  std::copy(std::begin(model.m), std::end(model.m), instance_.model);
  NormalMatrix(model, instance_.normal);
}

Bounds MeshRenderer::bounds() const {
  // Being const, this looks the filter up without storing it when none is cached yet.
  const Mesh* mesh = filter_ ? filter_->mesh().get() : nullptr;
  if (!mesh) {
    if (MeshFilter* filter = GetComponent<MeshFilter>()) mesh = filter->mesh().get();
  }
  if (!mesh) return Bounds(transform()->position(), Vector3::zero());
  const Matrix4x4 model = transform()->localToWorldMatrix();
  const Bounds& local = mesh->bounds();
  Bounds world(model.MultiplyPoint3x4(local.center), Vector3::zero());
  // The three bits of the corner number choose the signs: 5 is binary 101, giving +x, -y, +z. All
  // eight are needed because a rotation can make any corner the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                       (corner & 4) ? 1.0f : -1.0f);
    world.Encapsulate(model.MultiplyPoint3x4(local.center + Vector3::Scale(local.extents, sign)));
  }
  return world;
}

}  // namespace engine
