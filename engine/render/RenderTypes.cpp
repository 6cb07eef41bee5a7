/*
 * Ties the names used in content to the renderer's C++ types, enums and file loaders.
 * RegisterRenderTypes is the sole entry point and runs the five helpers in a fixed order: loaders,
 * then enums, then the components whose fields use those enums. No state is kept here; everything
 * goes into the shared tables behind ResourceLoaders, RegisterEnum and RegisterType. The strings
 * are the names content sees, so they can differ from the C++ members they are paired with, as
 * "materials" does from sharedMaterials.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ResourceLoaders.h"

namespace engine {
namespace {

void RegisterLoaders() {
  // Texture2D and Sprite both claim ".png", so the extension alone does not settle what such a
  // file becomes; the requested type has to be known as well. Each loader takes the file and a
  // string for its error text.
  ResourceLoaders::Register<Texture2D>(
      "Texture2D", {".png"},
      [](const std::string& file, std::string& error) { return Texture2D::LoadPNG(file, error); });
  ResourceLoaders::Register<Sprite>(
      "Sprite", {".png"},
      [](const std::string& file, std::string& error) { return Sprite::Load(file, error); });
  ResourceLoaders::Register<Mesh>("Mesh", {".mesh.json"}, RenderFiles::LoadMesh);
  ResourceLoaders::Register<Material>("Material", {".material.json"}, RenderFiles::LoadMaterial);
}

// Each string is paired with its enumerator by hand, so a new enumerator has no name here until a
// line is added for it. LightType offers only "Directional".
void RegisterEnums() {
  RegisterEnum<CameraClearFlags>("CameraClearFlags")
      .Value("Skybox", CameraClearFlags::Skybox)
      .Value("SolidColor", CameraClearFlags::SolidColor)
      .Value("Depth", CameraClearFlags::Depth)
      .Value("Nothing", CameraClearFlags::Nothing);
  RegisterEnum<DepthTextureMode>("DepthTextureMode")
      .Value("None", DepthTextureMode::None)
      .Value("Depth", DepthTextureMode::Depth);
  RegisterEnum<LightType>("LightType").Value("Directional", LightType::Directional);
  RegisterEnum<PrimitiveType>("PrimitiveType")
      .Value("Cube", PrimitiveType::Cube)
      .Value("Quad", PrimitiveType::Quad)
      .Value("Plane", PrimitiveType::Plane)
      .Value("Cylinder", PrimitiveType::Cylinder)
      .Value("Sphere", PrimitiveType::Sphere)
      .Value("Cone", PrimitiveType::Cone);
}

void RegisterCameraAndLight() {
  // Rect is registered without a base, as a plain value, and comes before Camera because Camera's
  // "rect" field is of this type.
  RegisterType<Rect>("Rect")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
  RegisterType<Camera, Component>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depthTextureMode", &Camera::depthTextureMode);
  RegisterType<Light, Component>("Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity);
}

void RegisterMeshes() {
  // The mesh is a property rather than a field, so a write goes through SetMesh instead of
  // straight into a member. The materials below follow the same pattern with SetMaterials.
  RegisterType<MeshFilter, Component>("MeshFilter")
      .Property("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh);
  RegisterType<MeshRenderer, Component>("MeshRenderer")
      .Property("materials", &MeshRenderer::sharedMaterials, &MeshRenderer::SetMaterials);
}

void RegisterLinesAndParticles() {
  RegisterType<LineRenderer, Component>("LineRenderer")
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("material", &LineRenderer::material)
      .Property(
          "positions",
          [](const LineRenderer& line) {
            // GetPositions fills a vector passed to it, while a property getter has to return its
            // value, hence the local list.
            std::vector<Vector3> points;
            line.GetPositions(points);
            return points;
          },
          [](LineRenderer& line, const std::vector<Vector3>& points) {
            // The count is set from the list before the points are handed over, so the line's
            // length follows the new list whether it grows or shrinks: three points give a count
            // of 3, an empty list a count of 0.
            line.SetPositionCount(static_cast<int>(points.size()));
            line.SetPositions(points);
          });
  // Besides its fields, this type exposes four methods by name, so playback and emission can be
  // started by calls as well as by settings such as "playOnAwake".
  RegisterType<ParticleSystem, Component>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("material", &ParticleSystem::material)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace

void RegisterRenderTypes() {
  RegisterLoaders();
  RegisterEnums();
  RegisterCameraAndLight();
  RegisterMeshes();
  RegisterLinesAndParticles();
}

}  // namespace engine
