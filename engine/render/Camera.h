#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

// What a camera does with its part of the frame before drawing.
enum class CameraClearFlags {
  Skybox,      // drawn as SolidColor (there is no sky box)
  SolidColor,  // colour and depth cleared
  Depth,       // depth cleared, colour kept
  Nothing,     // nothing cleared
};

// Extra buffers a camera keeps for shaders that read them.
enum class DepthTextureMode { None = 0, Depth = 1 };

// A view of the world drawn into a rectangle of the screen. The camera looks along its
// object's forward axis (+z) with y up. Screen points are pixels with the origin at the
// bottom left and z the distance in world units in front of the camera; viewport points run
// 0..1 over the camera's rectangle.
class Camera : public Component {
 public:
  // The first enabled camera whose object is tagged "MainCamera", or nullptr.
  static Camera* main();
  // Every enabled camera of the current world, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  bool orthographic = false;      // parallel projection instead of perspective
  float fieldOfView = 60.0f;      // vertical angle of view in degrees (perspective)
  float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
  float nearClipPlane = 0.3f;     // nearest drawn distance
  float farClipPlane = 1000.0f;   // farthest drawn distance
  Rect rect = Rect(0, 0, 1, 1);   // the part of the screen drawn, 0..1 from the bottom left
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;  // what is cleared first
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 0.0f);    // the clear colour
  float depth = 0.0f;    // cameras draw in increasing depth order
  int cullingMask = ~0;  // layers drawn (bit i for layer i)
  DepthTextureMode depthTextureMode = DepthTextureMode::None;  // keep a depth texture

  // The drawn rectangle in screen pixels, its size and its width over height.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space (left-handed: x right, y up, z forward), and camera space to
  // OpenGL clip space (depth -1 at the near plane, 1 at the far plane).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // World point to screen pixels (z: distance in front of the camera) and back.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToWorldPoint(float x, float y, float depth) const {
    return ScreenToWorldPoint(Vector3(x, y, depth));
  }
  // The same with viewport coordinates.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Between screen pixels and viewport coordinates (z passes through).
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray from the near plane through a screen or viewport point.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const {
    return ScreenPointToRay(Vector2(screen.x, screen.y));
  }
  Ray ViewportPointToRay(Vector2 viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-space point of a viewport point at a distance.
  Vector3 ViewportToCamera(Vector3 viewport) const;
};

}  // namespace engine
