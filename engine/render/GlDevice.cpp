#include "engine/render/GlDevice.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vUv) * uColor * vColor;
  vec3 light = vec3(1.0);
  if (uLit != 0) {
    float facing = 1.0;
    if (dot(vNormal, vNormal) > 1e-12) facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    light = uAmbient + uLightColor * facing;
  }
  fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// One triangle that covers the viewport; the height runs 0 at the bottom to 1 at the top.
const char* kGradientVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kGradientFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0));
}
)";

constexpr int kMeshStride = 12;  // floats per vertex: position, normal, uv, colour
constexpr std::int64_t kForgetAfterFrames = 600;

void SetColorUniform(GLint location, Color c) {
  glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

GlDevice::GlDevice() {
  ok_ = BuildPrograms();
  glGenFramebuffers(1, &framebuffer_);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadBuffer_);
  glGenBuffers(1, &quadIndices_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, rgba)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  glBindVertexArray(0);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlDevice::~GlDevice() {
  for (auto& [id, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.texture);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteBuffers(1, &quadIndices_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteFramebuffers(1, &framebuffer_);
}

bool GlDevice::BuildPrograms() {
  if (!meshProgram_.Build("mesh", kMeshVertex, kMeshFragment) ||
      !quadProgram_.Build("quad", kQuadVertex, kQuadFragment) ||
      !gradientProgram_.Build("gradient", kGradientVertex, kGradientFragment)) {
    return false;
  }
  const GlProgram& m = meshProgram_;
  meshUniforms_ = {m.Uniform("uViewProjection"), m.Uniform("uColor"),      m.Uniform("uLit"),
                   m.Uniform("uLightDirection"), m.Uniform("uLightColor"), m.Uniform("uAmbient"),
                   m.Uniform("uTexture")};
  quadUniforms_ = {quadProgram_.Uniform("uViewProjection"), quadProgram_.Uniform("uTexture")};
  gradientUniforms_ = {gradientProgram_.Uniform("uTop"), gradientProgram_.Uniform("uBottom")};
  return true;
}

void GlDevice::ResizeTarget(int width, int height) {
  if (width == width_ && height == height_ && colorBuffer_) return;
  width_ = width;
  height_ = height;
  hasFrame_ = false;
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::Log("GlDevice: the frame buffer of " + std::to_string(width) + "x" +
               std::to_string(height) + " is incomplete");
  }
}

void GlDevice::BeginFrame(int width, int height) {
  stats_ = DeviceStats();
  ++frame_;
  ResizeTarget(std::max(width, 1), std::max(height, 1));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
}

void GlDevice::BeginCamera(const DrawCamera& camera) {
  const GLint x = static_cast<GLint>(camera.pixelRect.x),
              y = static_cast<GLint>(camera.pixelRect.y);
  const GLsizei w = static_cast<GLsizei>(camera.pixelRect.width + 0.5f);
  const GLsizei h = static_cast<GLsizei>(camera.pixelRect.height + 0.5f);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const Color c = camera.backgroundColor;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  viewProjection_ = camera.viewProjection;
}

void GlDevice::DrawGradient(Color top, Color bottom) {
  ++stats_.drawCalls;
  gradientProgram_.Use();
  SetColorUniform(gradientUniforms_.top, top);
  SetColorUniform(gradientUniforms_.bottom, bottom);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

GlDevice::GpuMesh& GlDevice::Upload(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  gpu.lastUsed = frame_;
  if (gpu.vao && gpu.version == mesh.version()) return gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    DescribeAttributes();
    glBindVertexArray(0);
  }
  gpu.version = mesh.version();
  FillScratch(mesh, gpu);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)),
               vertexScratch_.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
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

GLuint GlDevice::Bind(const Texture2D* texture) {
  glActiveTexture(GL_TEXTURE0);
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
  }
  GpuTexture& gpu = textures_[texture->id()];
  gpu.lastUsed = frame_;
  if (!gpu.texture) glGenTextures(1, &gpu.texture);
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  if (gpu.version != texture->version()) {
    gpu.version = texture->version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->data().data());
    const GLint filter = texture->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  return gpu.texture;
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
  meshProgram_.Use();
  const MeshUniforms& u = meshUniforms_;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection_.m);
  SetColorUniform(u.color, material.color());
  glUniform1i(u.lit, material.shaderKind() == ShaderKind::Lit ? 1 : 0);
  const Vector3 d = lighting.direction;
  glUniform3f(u.lightDirection, d.x, d.y, d.z);
  glUniform3f(u.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
  glUniform3f(u.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
  glUniform1i(u.texture, 0);
  Bind(material.mainTexture().get());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  if (material.transparent()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), instances,
               GL_STREAM_DRAW);
  glBindVertexArray(gpu.vao);
  glDrawElementsInstanced(
      GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)), count);
  glBindVertexArray(0);
}

void GlDevice::EnsureQuadIndices(int quadCount) {
  if (quadCount <= quadIndexCapacity_) return;
  quadIndexCapacity_ = std::max(quadCount, quadIndexCapacity_ * 2);
  indexScratch_.clear();
  for (int q = 0; q < quadIndexCapacity_; ++q) {
    const std::uint32_t b = static_cast<std::uint32_t>(q) * 4;
    indexScratch_.insert(indexScratch_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  glBindVertexArray(quadVao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
               indexScratch_.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void GlDevice::DrawQuads(const QuadVertex* vertices, int quadCount, const Texture2D* texture) {
  if (!ok_ || quadCount <= 0) return;
  ++stats_.drawCalls;
  stats_.quads += quadCount;
  EnsureQuadIndices(quadCount);
  quadProgram_.Use();
  glUniformMatrix4fv(quadUniforms_.viewProjection, 1, GL_FALSE, viewProjection_.m);
  glUniform1i(quadUniforms_.texture, 0);
  Bind(texture);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount * 4 * sizeof(QuadVertex)),
               vertices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void GlDevice::BeginOverlay() {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  Matrix4x4 ortho;
  ortho(0, 0) = 2.0f / static_cast<float>(width_);
  ortho(1, 1) = 2.0f / static_cast<float>(height_);
  ortho(0, 3) = -1.0f;
  ortho(1, 3) = -1.0f;
  viewProjection_ = ortho;
}

void GlDevice::EndFrame() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  hasFrame_ = true;
  if (frame_ % kForgetAfterFrames == 0) FreeUnused();
}

bool GlDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!hasFrame_) return false;
  width = width_;
  height = height_;
  rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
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
    glDeleteTextures(1, &it->second.texture);
    it = textures_.erase(it);
  }
}

}  // namespace engine
