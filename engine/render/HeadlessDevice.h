#pragma once

#include "engine/render/GraphicsDevice.h"

namespace engine {

// The device of tests and headless runs: no GL at all. It only counts what it is asked to
// draw, so the renderer's culling, sorting and batching still run and can be measured.
class HeadlessDevice : public GraphicsDevice {
 public:
  std::string name() const override { return "headless"; }
  void BeginFrame(int width, int height) override;
  void BeginCamera(const DrawCamera& camera) override {}
  void DrawGradient(Color top, Color bottom, bool behindDrawn) override;
  void DrawMeshInstances(const Mesh& mesh, int subMesh, const Material& material,
                         const DrawLighting& lighting, const MeshInstance* instances,
                         int count) override;
  void DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) override;
  void BeginOverlay() override {}
  void EndFrame() override {}
  // There are never pixels to read.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
};

}  // namespace engine
