#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace engine {

class Renderer;

// Draws the mesh of the MeshFilter on its object with an array of materials: material i
// draws sub-mesh i (materials beyond the last sub-mesh draw the last one again). The array
// is the renderer's own; the materials in it are shared, so no copy is ever made behind the
// caller's back. Code that wants its own material copies one and puts the copy in a slot.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  // Same materials; the copy registers itself when enabled.
  MeshRenderer(const MeshRenderer& other);

  // The material array.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  // A copy of the material array, to change and give back with SetMaterials.
  std::vector<std::shared_ptr<Material>> materials() const { return materials_; }
  // Replaces the whole array.
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetMaterials(std::move(materials));
  }
  // The first material, or null; setting it replaces slot 0 (making it if the array is empty).
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::shared_ptr<Material>& material() const { return sharedMaterial(); }
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // The sphere around a mesh's local box placed by a local-to-world matrix.
  static void WorldSphere(const Matrix4x4& model, const Bounds& local, Vector3& center,
                          float& radius);

  // The world-space box around the drawn mesh (empty without a mesh).
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  // A new tree: the renderer's record of its place in the old one no longer holds.
  void OnTransformParentChanged() override { Invalidate(); }
  // Makes the renderer look at its mesh again at the next frame (the filter's mesh changed).
  void Invalidate();

  // For the renderer: brings the cached bounding sphere up to date; false when there is
  // nothing to draw (no mesh, no vertices or no materials).
  bool Prepare();
  // For the renderer, once it is drawn: brings the cached matrices up to date (after Prepare).
  void PrepareInstance();
  // The cached draw data (valid after Prepare returned true, the instance after
  // PrepareInstance).
  const Mesh* preparedMesh() const { return preparedMesh_; }
  const MeshInstance& instance() const { return instance_; }
  Vector3 worldCenter() const { return worldCenter_; }
  float worldRadius() const { return worldRadius_; }

 private:
  friend class Renderer;
  const Mesh* CurrentMesh();

  std::vector<std::shared_ptr<Material>> materials_;
  Handle<MeshFilter> filter_;
  int slot_ = -1;  // place in the renderer's list while enabled
  // cache
  const Mesh* preparedMesh_ = nullptr;
  std::uint64_t transformVersion_ = 0;
  std::uint64_t meshVersion_ = 0;
  bool instanceStale_ = true;  // the box was worked out again since instance_ was made
  MeshInstance instance_{};
  Vector3 worldCenter_;
  float worldRadius_ = 0;
};

}  // namespace engine
