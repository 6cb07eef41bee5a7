#include "engine/render/GlDevice.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// One vertex program for meshes and quads. Quads leave the per-instance matrices and the
// normal unset, so they read the constant identity and zero the device gives them. Light is
// worked out per vertex: the game's shapes are flat-shaded, and software GL pays for every
// instruction of the per-pixel program at every pixel.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vec3 light = vec3(1.0);
  if (uLit != 0) {
    vec3 normal = aNormalMatrix * aNormal;
    float facing = 1.0;
    if (dot(normal, normal) > 1e-12) facing = max(dot(normalize(normal), -uLightDirection), 0.0);
    light = uAmbient + uLightColor * facing;
  }
  vec4 albedo = uColor * aColor;
  vColor = vec4(albedo.rgb * light, albedo.a);
  vUv = aUv;
}
)";

const char* kPlainFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

const char* kTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The two halves of the depth range and what a depth clear sets: the middle, behind both.
constexpr double kDepthMiddle = 0.5;
constexpr double kDepthGap = 1.0 / 1024;  // many steps of the depth buffer between the halves

// Software rasterisers, which pay for a depth clear pixel by pixel.
bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string renderer(name);
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

constexpr int kMeshStride = 12;     // floats per vertex: position, normal, uv, colour
constexpr int kWarmUpPictures = 3;  // the kinds of texture the device's warm-up draws with
constexpr std::int64_t kForgetAfterFrames = 600;

void SetColorUniform(GLint location, Color c) {
  glUniform4f(location, c.r, c.g, c.b, c.a);
}

bool SameLighting(const DrawLighting& a, const DrawLighting& b) {
  return a.direction == b.direction && a.color == b.color && a.ambient == b.ambient;
}

}  // namespace

GlDevice::GlDevice() {
  ok_ = BuildPrograms();
  softwareRasteriser_ = IsSoftwareRenderer();
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadBuffer_);
  glGenBuffers(1, &quadIndices_);
  glGenBuffers(1, &quadConstants_);
  BindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, rgba)));
  DescribeQuadConstants();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  BindVertexArray(0);
  if (ok_) WarmUp();
}

GlDevice::~GlDevice() {
  for (auto& [id, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.texture);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteBuffers(1, &quadIndices_);
  glDeleteBuffers(1, &quadConstants_);
  glDeleteVertexArrays(1, &quadVao_);
}

bool GlDevice::BuildPrograms() {
  return Build(plain_, "plain", kPlainFragment) && Build(textured_, "textured", kTexturedFragment);
}

bool GlDevice::Build(Program& program, const char* name, const char* fragmentSource) {
  if (!program.gl.Build(name, kVertex, fragmentSource)) return false;
  const GlProgram& gl = program.gl;
  program.viewProjection = gl.Uniform("uViewProjection");
  program.color = gl.Uniform("uColor");
  program.lit = gl.Uniform("uLit");
  program.lightDirection = gl.Uniform("uLightDirection");
  program.lightColor = gl.Uniform("uLightColor");
  program.ambient = gl.Uniform("uAmbient");
  gl.Use();
  glUniform1i(gl.Uniform("uTexture"), 0);  // the only texture unit the device uses
  return true;
}

// Software GL compiles a program's code for each fixed-function state and kind of texture it
// is drawn with, at the first such draw. One unseen draw of each kind the game starts with
// (every vertex on one point) does that here, while the game is starting, instead of in the
// frame that first needs it. It uses GL objects of its own and none of the engine's, so a
// device can be made on another thread than the game's.
void GlDevice::WarmUp() {
  BeginFrame(1, 1);
  GLuint vao = 0, buffers[2] = {}, textures[kWarmUpPictures] = {};
  glGenVertexArrays(1, &vao);
  glGenBuffers(2, buffers);
  glGenTextures(kWarmUpPictures, textures);
  // An opaque untextured mesh: one triangle, one instance with a zero matrix.
  BindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  const float vertices[3 * kMeshStride] = {};
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  DescribeAttributes();
  const std::uint32_t triangle[3] = {0, 1, 2};
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
  const MeshInstance nowhere{};
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, &nowhere, GL_STREAM_DRAW);
  Program& plain = UseProgram(false);
  SetSurface(plain, Color::white(), false, nullptr);
  Use(kOpaqueMeshes);
  for (int half = 0; half < 2; ++half) {  // each half of the depth range has its own test
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    UseDepthHalf(!lowHalf_);
  }
  // Quads over the overlay: plain, with a picture whose sides are powers of two and with one
  // whose sides are not (software GL samples the two with different code), with glyphs; in a
  // camera's view with a picture and with glyphs; and the background behind what was drawn.
  BeginOverlay();
  struct Picture {
    TextureFormat format;
    int side;
  };
  const Picture pictures[kWarmUpPictures] = {
      {TextureFormat::RGBA32, 1}, {TextureFormat::RGBA32, 3}, {TextureFormat::Alpha8, 1}};
  std::uint8_t white[3 * 3 * 4];
  std::fill(std::begin(white), std::end(white), std::uint8_t{255});
  for (int i = 0; i < kWarmUpPictures; ++i) {
    const bool alpha = pictures[i].format == TextureFormat::Alpha8;
    BindTexture(textures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, pictures[i].side, pictures[i].side, 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling(FilterMode::Bilinear, pictures[i].format);
  }
  struct QuadDraw {
    DrawState state;
    int picture;  // an index into `pictures`, or -1 for none
  };
  const QuadDraw draws[] = {{kOverlayQuads, -1}, {kOverlayQuads, 0}, {kOverlayQuads, 1},
                            {kOverlayQuads, 2},  {kWorldQuads, 1},   {kWorldQuads, 2},
                            {kFarBackground, -1}};
  const QuadVertex point[4] = {};
  for (int half = 0; half < 2; ++half) {  // the depth-tested ones differ in each half
    for (const QuadDraw& draw : draws) {
      if (draw.picture >= 0) BindTexture(textures[draw.picture]);
      DrawQuadsWith(point, 1, UseProgram(draw.picture >= 0), draw.state);
    }
    UseDepthHalf(!lowHalf_);
  }
  // Not waited for: the draws are compiled, and what they draw is nothing.
  glDeleteTextures(kWarmUpPictures, textures);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vao);
  boundVao_ = boundTexture_ = 0;
  hasFrame_ = false;
  depthSettled_ = false;
  frame_ = 0;
  stats_ = DeviceStats();
  glDepthRange(0.0, 1.0);
  glClearDepth(1.0);
}

void GlDevice::Use(const DrawState& state) {
  auto set = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
  if (!stateKnown_ || state.depthTest != state_.depthTest) set(GL_DEPTH_TEST, state.depthTest);
  if (!stateKnown_ || state.blend != state_.blend) set(GL_BLEND, state.blend);
  if (!stateKnown_ || state.cullBack != state_.cullBack) set(GL_CULL_FACE, state.cullBack);
  if (!stateKnown_ || state.depthWrite != state_.depthWrite) {
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  }
  state_ = state;
  stateKnown_ = true;
}

// Picks the program for a texture (or none), makes it current with this view and binds the
// texture.
GlDevice::Program& GlDevice::Use(const Texture2D* texture) {
  Program& program = UseProgram(texture != nullptr);
  if (texture) Bind(*texture);
  return program;
}

// Makes the plain or the textured program current with this view.
GlDevice::Program& GlDevice::UseProgram(bool textured) {
  Program& program = textured ? textured_ : plain_;
  if (boundProgram_ != program.gl.id()) {
    program.gl.Use();
    boundProgram_ = program.gl.id();
  }
  if (program.view != viewVersion_) {
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection_.m);
    program.view = viewVersion_;
  }
  return program;
}

// Sets the surface colour and light of a program where they differ from what it has.
void GlDevice::SetSurface(Program& program, Color color, bool lit, const DrawLighting* lighting) {
  if (program.litSet < 0 || !(program.colorSet == color)) {
    SetColorUniform(program.color, color);
    program.colorSet = color;
  }
  if (program.litSet != (lit ? 1 : 0)) {
    glUniform1i(program.lit, lit ? 1 : 0);
    program.litSet = lit ? 1 : 0;
  }
  if (!lit || !lighting) return;
  if (program.lightingKnown && SameLighting(program.lightingSet, *lighting)) return;
  const Vector3 d = lighting->direction;
  glUniform3f(program.lightDirection, d.x, d.y, d.z);
  glUniform3f(program.lightColor, lighting->color.r, lighting->color.g, lighting->color.b);
  glUniform3f(program.ambient, lighting->ambient.r, lighting->ambient.g, lighting->ambient.b);
  program.lightingSet = *lighting;
  program.lightingKnown = true;
}

void GlDevice::BindVertexArray(GLuint vao) {
  if (vao == boundVao_) return;
  glBindVertexArray(vao);
  boundVao_ = vao;
}

void GlDevice::BindTexture(GLuint texture) {
  if (texture == boundTexture_) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTexture_ = texture;
}

// The values quads read for the attributes they do not supply: no normal, identity matrices.
// They come from a buffer of one element that every vertex of a quad draw reads (a divisor of
// one in a draw of one instance), kept in the quads' vertex array. Constant attribute values
// would say the same, but setting one makes Mesa allocate its half-megabyte store for
// immediate-mode vertices.
void GlDevice::DescribeQuadConstants() {
  struct QuadConstants {
    MeshInstance instance;
    float normal[3];
  } constants{};
  for (int i = 0; i < 4; ++i) constants.instance.model[i * 5] = 1.0f;
  for (int i = 0; i < 3; ++i) constants.instance.normal[i * 4] = 1.0f;
  glBindBuffer(GL_ARRAY_BUFFER, quadConstants_);
  glBufferData(GL_ARRAY_BUFFER, sizeof constants, &constants, GL_STATIC_DRAW);
  auto describe = [](GLuint attribute, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(attribute, 1);
  };
  describe(1, 3, offsetof(QuadConstants, normal));
  for (int column = 0; column < 4; ++column) {
    describe(4 + column, 4, offsetof(MeshInstance, model) + column * 4 * sizeof(float));
  }
  for (int column = 0; column < 3; ++column) {
    describe(8 + column, 3, offsetof(MeshInstance, normal) + column * 3 * sizeof(float));
  }
}

// Nothing is assumed about GL between frames (a test or a tool may have drawn), so the first
// draw of a frame sets everything it needs again.
void GlDevice::BeginFrame(int width, int height) {
  stats_ = DeviceStats();
  ++frame_;
  const bool sameSize = width_ == std::max(width, 1) && height_ == std::max(height, 1);
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  depthReusable_ = softwareRasteriser_ && depthSettled_ && sameSize;
  depthSettled_ = false;
  gradientOwed_ = false;
  hasFrame_ = false;
  frameCleared_ = false;
  overlay_ = false;
  stateKnown_ = false;
  boundProgram_ = boundVao_ = boundTexture_ = 0;
  for (Program* program : {&plain_, &textured_}) {
    program->view = 0;
    program->litSet = -1;
    program->lightingKnown = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  UseDepthHalf(softwareRasteriser_ && !lowHalf_);
}

// Maps this frame's depths into one half of the range, nearest at its outer end, and turns
// the depth test to suit; a depth clear sets the middle. Off the software rasteriser the whole
// range is used as usual.
void GlDevice::UseDepthHalf(bool low) {
  lowHalf_ = low;
  if (!softwareRasteriser_) {
    glDepthRange(0.0, 1.0);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
  } else if (low) {
    glDepthRange(0.0, kDepthMiddle - kDepthGap);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(kDepthMiddle);
  } else {
    glDepthRange(1.0, kDepthMiddle + kDepthGap);
    glDepthFunc(GL_GEQUAL);
    glClearDepth(kDepthMiddle);
  }
}

// Clears colour and depth of whatever the scissor allows.
void GlDevice::ClearFrame(Color color) {
  Use(DrawState{state_.depthTest, true, state_.blend, state_.cullBack});
  glClearColor(color.r, color.g, color.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::ClearDepth() {
  Use(DrawState{state_.depthTest, true, state_.blend, state_.cullBack});
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Whether the frame's first camera may draw over the last frame's depth: the last frame left
// only depths behind this frame's half, and this camera's gradient will write every pixel
// its world leaves, so this frame too leaves none of its own.
bool GlDevice::KeepsDepth(const DrawCamera& camera, bool whole) const {
  return depthReusable_ && !frameCleared_ && whole && camera.backgroundFills;
}

void GlDevice::SetView(const Matrix4x4& viewProjection) {
  viewProjection_ = viewProjection;
  ++viewVersion_;
}

// A camera that covers the frame and clears it gives the frame its one clear; otherwise the
// frame is cleared to black first and the camera clears only its own rectangle. A camera
// whose gradient background will fill what its world leaves clears only the depth.
void GlDevice::BeginCamera(const DrawCamera& camera) {
  const GLint x = static_cast<GLint>(camera.pixelRect.x),
              y = static_cast<GLint>(camera.pixelRect.y);
  const GLsizei w = static_cast<GLsizei>(camera.pixelRect.width + 0.5f);
  const GLsizei h = static_cast<GLsizei>(camera.pixelRect.height + 0.5f);
  const bool whole = x <= 0 && y <= 0 && x + w >= width_ && y + h >= height_;
  const bool clearsColor = camera.clearFlags == CameraClearFlags::SolidColor ||
                           camera.clearFlags == CameraClearFlags::Skybox;
  overlay_ = false;
  const bool keepDepth = clearsColor && KeepsDepth(camera, whole);
  if (!frameCleared_ && !(whole && clearsColor)) {
    glDisable(GL_SCISSOR_TEST);
    ClearFrame(Color::black());
  }
  frameCleared_ = true;
  glViewport(x, y, w, h);
  if (whole) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
  }
  if (clearsColor && !camera.backgroundFills) {
    ClearFrame(camera.backgroundColor);
  } else if (keepDepth) {
    gradientOwed_ = true;
  } else if (clearsColor || camera.clearFlags == CameraClearFlags::Depth) {
    ClearDepth();
  }
  SetView(camera.viewProjection);
}

// One quad over the camera's rectangle with the colours at its corners, behind everything:
// either under all that follows, or at the far plane where the depth test passes only on
// pixels nothing has been drawn on, so the rasteriser skips the hidden ones.
void GlDevice::DrawGradient(Color top, Color bottom, bool behindDrawn) {
  const Matrix4x4 view = viewProjection_;
  SetView(Matrix4x4::identity());
  const float depth = behindDrawn ? 1.0f : 0.0f;
  QuadVertex corners[4] = {QuadBuilder::Vertex(Vector3(-1, -1, depth), 0, 0, bottom),
                           QuadBuilder::Vertex(Vector3(-1, 1, depth), 0, 0, top),
                           QuadBuilder::Vertex(Vector3(1, 1, depth), 0, 0, top),
                           QuadBuilder::Vertex(Vector3(1, -1, depth), 0, 0, bottom)};
  for (QuadVertex& corner : corners) corner.rgba[3] = 255;
  DrawQuadBatch(corners, 1, nullptr, behindDrawn ? kFarBackground : kBackground);
  if (behindDrawn && ok_) gradientOwed_ = false;
  SetView(view);
}

GlDevice::GpuMesh& GlDevice::Upload(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  gpu.lastUsed = frame_;
  if (gpu.vao && gpu.version == mesh.version()) return gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    BindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    DescribeAttributes();
  }
  gpu.version = mesh.version();
  FillScratch(mesh, gpu);
  BindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)),
               vertexScratch_.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), GL_STATIC_DRAW);
  return gpu;
}

void GlDevice::FillScratch(const Mesh& mesh, GpuMesh& gpu) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  vertexScratch_.assign(positions.size() * kMeshStride, 0.0f);
  for (size_t i = 0; i < positions.size(); ++i) {
    float* v = &vertexScratch_[i * kMeshStride];
    v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
    if (i < normals.size()) v[3] = normals[i].x, v[4] = normals[i].y, v[5] = normals[i].z;
    if (i < uv.size()) v[6] = uv[i].x, v[7] = uv[i].y;
    const Color c = i < colors.size() ? colors[i] : Color::white();
    v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
  }
  indexScratch_.clear();
  gpu.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& list = mesh.triangles(s);
    gpu.subMeshes.emplace_back(static_cast<GLsizei>(indexScratch_.size()),
                               static_cast<GLsizei>(list.size()));
    indexScratch_.insert(indexScratch_.end(), list.begin(), list.end());
  }
}

void GlDevice::DescribeAttributes() {
  // Per vertex, from the bound vertex buffer: position, normal, uv, colour.
  const GLsizei stride = kMeshStride * sizeof(float);
  const int sizes[4] = {3, 3, 2, 4}, offsets[4] = {0, 3, 6, 8};
  for (int a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsets[a] * sizeof(float)));
  }
  // Per instance, from the shared instance buffer: the model and normal matrices' columns.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei instanceStride = sizeof(MeshInstance);
  for (int column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(4 + column);
    glVertexAttribPointer(
        4 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
        reinterpret_cast<void*>(offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + column, 1);
  }
  for (int column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(8 + column);
    glVertexAttribPointer(
        8 + column, 3, GL_FLOAT, GL_FALSE, instanceStride,
        reinterpret_cast<void*>(offsetof(MeshInstance, normal) + column * 3 * sizeof(float)));
    glVertexAttribDivisor(8 + column, 1);
  }
}

// Sends what changed since the GPU copy was made: only the rectangles applied since, when the
// copy has the texture's size and format and the texture kept track of them, else everything.
// Alpha textures are kept as one channel that samples as white with that alpha.
void GlDevice::Bind(const Texture2D& texture) {
  GpuTexture& gpu = textures_[texture.id()];
  gpu.lastUsed = frame_;
  const bool fresh = !gpu.texture;
  if (fresh) glGenTextures(1, &gpu.texture);
  BindTexture(gpu.texture);
  if (gpu.version == texture.version()) return;
  const bool alpha = texture.format() == TextureFormat::Alpha8;
  const GLenum layout = alpha ? GL_RED : GL_RGBA;
  const bool sameShape = !fresh && gpu.width == texture.width() && gpu.height == texture.height() &&
                         gpu.format == texture.format();
  regionScratch_.clear();
  const std::uint8_t* pixels = nullptr;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (sameShape && texture.RegionsSince(gpu.version, regionScratch_, pixels)) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    for (const PixelRect& r : regionScratch_) {
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, layout, GL_UNSIGNED_BYTE,
                      pixels);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 layout, GL_UNSIGNED_BYTE, texture.data().data());
    SetSampling(texture.filterMode(), texture.format());
    gpu.width = texture.width();
    gpu.height = texture.height();
    gpu.format = texture.format();
  }
  gpu.version = texture.version();
  texture.Uploaded();
}

// Sampling of the bound texture; alpha textures read as white with their one channel as alpha.
void GlDevice::SetSampling(FilterMode filterMode, TextureFormat format) {
  const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == TextureFormat::Alpha8) {
    const GLint whiteWithAlpha[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
  }
}

void GlDevice::DrawMeshInstances(const Mesh& mesh, int subMesh, const Material& material,
                                 const DrawLighting& lighting, const MeshInstance* instances,
                                 int count) {
  if (!ok_ || count <= 0) return;
  GpuMesh& gpu = Upload(mesh);
  if (subMesh < 0 || subMesh >= static_cast<int>(gpu.subMeshes.size())) return;
  const auto [first, indexCount] = gpu.subMeshes[subMesh];
  if (indexCount == 0) return;
  ++stats_.drawCalls;
  stats_.meshInstances += count;
  Program& program = Use(material.mainTexture().get());
  SetSurface(program, material.color(), material.shaderKind() == ShaderKind::Lit, &lighting);
  Use(material.transparent() ? kBlendedMeshes : kOpaqueMeshes);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), instances,
               GL_STREAM_DRAW);
  BindVertexArray(gpu.vao);
  glDrawElementsInstanced(
      GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)), count);
}

void GlDevice::EnsureQuadIndices(int quadCount) {
  if (quadCount <= quadIndexCapacity_) return;
  quadIndexCapacity_ = std::max(quadCount, quadIndexCapacity_ * 2);
  indexScratch_.clear();
  for (int q = 0; q < quadIndexCapacity_; ++q) {
    const std::uint32_t b = static_cast<std::uint32_t>(q) * 4;
    indexScratch_.insert(indexScratch_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  BindVertexArray(quadVao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), GL_STATIC_DRAW);
}

// In a camera's view quads are tested against the world's depth and blended over it; in the
// overlay they are blended over everything.
void GlDevice::DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) {
  DrawQuadBatch(vertices, quadCount, texture, overlay_ ? kOverlayQuads : kWorldQuads);
}

void GlDevice::DrawQuadBatch(const QuadVertex* vertices, int quadCount, const Texture2D* texture,
                             const DrawState& state) {
  if (!ok_ || quadCount <= 0) return;
  ++stats_.drawCalls;
  stats_.quads += quadCount;
  DrawQuadsWith(vertices, quadCount, Use(texture), state);
}

void GlDevice::DrawQuadsWith(const QuadVertex* vertices, int quadCount, Program& program,
                             const DrawState& state) {
  EnsureQuadIndices(quadCount);
  SetSurface(program, Color::white(), false, nullptr);
  Use(state);
  BindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount * 4 * sizeof(QuadVertex)),
               vertices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT, nullptr);
}

void GlDevice::BeginOverlay() {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  if (!frameCleared_) ClearFrame(Color::black());
  frameCleared_ = true;
  overlay_ = true;
  Matrix4x4 ortho;
  ortho(0, 0) = 2.0f / static_cast<float>(width_);
  ortho(1, 1) = 2.0f / static_cast<float>(height_);
  ortho(0, 3) = -1.0f;
  ortho(1, 3) = -1.0f;
  SetView(ortho);
}

// Every frame starts from a whole depth clear or from kept depth that its gradient wrote
// over, so its end leaves depths of its own half or the middle, unless the gradient owed
// never came. The usual depth range, test and clear value are put back for whoever draws
// next.
void GlDevice::EndFrame() {
  if (!frameCleared_) ClearFrame(Color::black());
  frameCleared_ = true;
  depthSettled_ = !gradientOwed_;
  glDepthRange(0.0, 1.0);
  glDepthFunc(GL_LEQUAL);
  glClearDepth(1.0);
  BindVertexArray(0);
  hasFrame_ = true;
  if (frame_ % kForgetAfterFrames == 0) FreeUnused();
}

// Reads the back buffer the frame was just drawn into (the window has not shown it yet).
bool GlDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!hasFrame_) return false;
  width = width_;
  height = height_;
  rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return true;
}

void GlDevice::FreeUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed < kForgetAfterFrames) {
      ++it;
      continue;
    }
    if (boundVao_ == it->second.vao) boundVao_ = 0;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vertices);
    glDeleteBuffers(1, &it->second.indices);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed < kForgetAfterFrames) {
      ++it;
      continue;
    }
    if (boundTexture_ == it->second.texture) boundTexture_ = 0;
    glDeleteTextures(1, &it->second.texture);
    it = textures_.erase(it);
  }
}

}  // namespace engine
