#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

// The OpenGL 3.3 core device. Needs the window's context to be current when made and used.
// Frames are drawn into an off-screen framebuffer, copied to the window at EndFrame, and
// kept there so a screenshot can read the last frame at any time. Meshes and textures are
// uploaded on first use and again when their version changes; copies unused for a while
// are freed. Our left-handed frame reaches clip space unmirrored, so front faces are the
// clockwise ones on screen.
class GlDevice : public GraphicsDevice {
 public:
  // Builds the programs and buffers in the current OpenGL context.
  GlDevice();
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // False when the programs could not be built (logged); such a device draws nothing.
  bool ok() const { return ok_; }

  std::string name() const override { return "OpenGL"; }
  void BeginFrame(int width, int height) override;
  void BeginCamera(const DrawCamera& camera) override;
  void DrawGradient(Color top, Color bottom) override;
  void DrawMeshInstances(const Mesh& mesh, int subMesh, const Material& material,
                         const DrawLighting& lighting, const MeshInstance* instances,
                         int count) override;
  void DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) override;
  void BeginOverlay() override;
  void EndFrame() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

 private:
  struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    std::uint64_t version = 0;
    std::vector<std::pair<GLsizei, GLsizei>> subMeshes;  // first index, count
    std::int64_t lastUsed = 0;
  };
  struct GpuTexture {
    GLuint texture = 0;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };

  bool BuildPrograms();
  void ResizeTarget(int width, int height);
  GpuMesh& Upload(const Mesh& mesh);
  void FillScratch(const Mesh& mesh, GpuMesh& gpu);
  void DescribeAttributes();
  GLuint Bind(const Texture2D* texture);
  void EnsureQuadIndices(int quadCount);
  void FreeUnused();

  // Uniform locations of the programs, looked up once.
  struct MeshUniforms {
    GLint viewProjection, color, lit, lightDirection, lightColor, ambient, texture;
  };
  struct QuadUniforms {
    GLint viewProjection, texture;
  };
  struct GradientUniforms {
    GLint top, bottom;
  };

  bool ok_ = false;
  MeshUniforms meshUniforms_{};
  QuadUniforms quadUniforms_{};
  GradientUniforms gradientUniforms_{};
  GlProgram meshProgram_;
  GlProgram quadProgram_;
  GlProgram gradientProgram_;
  GLuint framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  int width_ = 0, height_ = 0;
  bool hasFrame_ = false;
  GLuint instanceBuffer_ = 0;
  GLuint quadVao_ = 0, quadBuffer_ = 0, quadIndices_ = 0;
  int quadIndexCapacity_ = 0;
  GLuint emptyVao_ = 0;
  GLuint white_ = 0;
  Matrix4x4 viewProjection_;
  std::int64_t frame_ = 0;
  std::unordered_map<ObjectId, GpuMesh> meshes_;
  std::unordered_map<ObjectId, GpuTexture> textures_;
  std::vector<float> vertexScratch_;
  std::vector<std::uint32_t> indexScratch_;
};

}  // namespace engine
