#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The OpenGL 3.3 core device. Needs the window's context to be current when made and used.
//
// Frames are drawn straight into the window's back buffer: a screenshot reads the frame just
// drawn, after EndFrame and before the window shows it. A frame is cleared once, by its first
// camera when that covers the frame (otherwise to black first).
//
// Software GL pays a whole pass over the depth buffer for a depth clear, so there frames take
// turns with the two halves of the depth range: one frame draws from 0 up to just below the
// middle, the next from 1 down to just above it with the depth test turned round, so all
// that the last frame left lies behind everything this one draws. Clears set the middle,
// which lies behind both. A frame's first camera then skips its depth clear when it covers
// the frame and its gradient background, drawn at the far end of the half, writes the depth
// of every pixel its world left, so the frame leaves no pixel of its own half's depth behind
// for the next frame but one. A frame after a change of size, or after a frame that left
// pixels unwritten, clears. On graphics hardware a depth clear costs next to nothing and the
// depth buffer need not outlive a swap, so there every frame clears.
//
// Two programs draw everything, meshes and quads alike: one gives the interpolated colour,
// the other multiplies in a texture, so nothing untextured pays for sampling. Light is worked
// out per vertex. Every draw names the whole fixed-function state it relies on; only what
// differs from the previous draw reaches GL, and programs, buffers, textures and uniforms
// are bound or set again only when they change. Meshes and textures are uploaded on first
// use and again when their version changes; copies unused for a while are freed. Our
// left-handed frame reaches clip space unmirrored, so front faces are the clockwise ones on
// screen.
class GlDevice : public GraphicsDevice {
 public:
  // Builds the programs and buffers in the current OpenGL context, and draws each kind of
  // draw the game starts with once, unseen, so the driver has compiled its code before the
  // first frame. Makes no engine objects, so it may run on a thread that opens the window
  // while the game loads.
  GlDevice();
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // False when the programs could not be built (logged); such a device draws nothing.
  bool ok() const { return ok_; }

  std::string name() const override { return "OpenGL"; }
  void BeginFrame(int width, int height) override;
  void BeginCamera(const DrawCamera& camera) override;
  void DrawGradient(Color top, Color bottom, bool behindDrawn) override;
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
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::RGBA32;
  };
  // The fixed-function state of a draw.
  struct DrawState {
    bool depthTest = false;
    bool depthWrite = false;
    bool blend = false;
    bool cullBack = false;
    bool operator==(const DrawState&) const = default;
  };
  // The states of the device's kinds of draw.
  static constexpr DrawState kOpaqueMeshes{true, true, false, true};
  static constexpr DrawState kBlendedMeshes{true, false, true, true};
  static constexpr DrawState kWorldQuads{true, false, true, false};  // in a camera's view
  static constexpr DrawState kOverlayQuads{false, false, true, false};
  static constexpr DrawState kBackground{false, false, false, false};
  static constexpr DrawState kFarBackground{true, true, false, false};  // after opaque meshes
  // One of the two programs, its uniform locations and the values they were last given in
  // this frame.
  struct Program {
    GlProgram gl;
    GLint viewProjection = -1, color = -1, lit = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1;
    std::uint64_t view = 0;  // viewVersion_ when the view was last set; 0: not this frame
    Color colorSet;
    int litSet = -1;
    DrawLighting lightingSet;
    bool lightingKnown = false;
  };

  bool BuildPrograms();
  bool Build(Program& program, const char* name, const char* fragmentSource);
  void WarmUp();
  void Use(const DrawState& state);
  Program& Use(const Texture2D* texture);
  Program& UseProgram(bool textured);
  void SetSurface(Program& program, Color color, bool lit, const DrawLighting* lighting);
  void BindVertexArray(GLuint vao);
  void BindTexture(GLuint texture);
  void DescribeQuadConstants();
  void ClearFrame(Color color);
  void ClearDepth();
  void UseDepthHalf(bool low);
  bool KeepsDepth(const DrawCamera& camera, bool whole) const;
  void SetView(const Matrix4x4& viewProjection);
  void DrawQuadBatch(const QuadVertex* vertices, int quadCount, const Texture2D* texture,
                     const DrawState& state);
  void DrawQuadsWith(const QuadVertex* vertices, int quadCount, Program& program,
                     const DrawState& state);
  void SetSampling(FilterMode filterMode, TextureFormat format);
  GpuMesh& Upload(const Mesh& mesh);
  void FillScratch(const Mesh& mesh, GpuMesh& gpu);
  void DescribeAttributes();
  void Bind(const Texture2D& texture);
  void EnsureQuadIndices(int quadCount);
  void FreeUnused();

  bool ok_ = false;
  Program plain_;     // the interpolated colour
  Program textured_;  // the colour times the bound texture
  int width_ = 0, height_ = 0;
  bool hasFrame_ = false;
  bool frameCleared_ = false;  // this frame's one full clear has happened
  bool overlay_ = false;       // quads go over the whole frame without depth
  // Depth kept from frame to frame (see above).
  bool softwareRasteriser_ = false;  // keeps depth from frame to frame
  bool lowHalf_ = false;             // this frame draws below the middle of the range
  bool depthSettled_ = false;   // every pixel's depth is the middle or of the last frame's half
  bool depthReusable_ = false;  // this frame may draw over the last one's depth, uncleared
  bool gradientOwed_ = false;   // the depth was kept: the gradient must write what is left
  GLuint instanceBuffer_ = 0;
  GLuint quadVao_ = 0, quadBuffer_ = 0, quadIndices_ = 0;
  GLuint quadConstants_ = 0;  // what quads read for the attributes they leave out
  int quadIndexCapacity_ = 0;
  Matrix4x4 viewProjection_;
  std::uint64_t viewVersion_ = 0;  // grows with every change of viewProjection_
  // What GL holds now; reset at each frame's start.
  DrawState state_;
  bool stateKnown_ = false;
  GLuint boundProgram_ = 0, boundVao_ = 0, boundTexture_ = 0;
  std::int64_t frame_ = 0;
  std::unordered_map<ObjectId, GpuMesh> meshes_;
  std::unordered_map<ObjectId, GpuTexture> textures_;
  std::vector<float> vertexScratch_;
  std::vector<std::uint32_t> indexScratch_;
  std::vector<PixelRect> regionScratch_;
};

}  // namespace engine
