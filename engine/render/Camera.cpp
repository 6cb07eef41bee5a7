/*
 * Registers enabled cameras with the world's Renderer and converts points between world, camera,
 * viewport and screen space. Going to the screen, a point passes through the view and projection
 * matrices, the divide by w and then pixelRect. Coming back, ViewportToCamera undoes the
 * projection by trigonometry rather than by inverting a matrix. Both directions must use the same
 * field of view, orthographic size and aspect, or points would not survive the round trip.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* camera : allCameras()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  // Without a world there is no Renderer to ask, and the returned reference still needs a vector
  // that outlives the call.
  static const std::vector<Camera*> none;
  World* world = World::Current();
  return world ? world->Service<Renderer>().cameras() : none;
}

void Camera::OnEnable() {
  gameObject()->world().Service<Renderer>().Add(this);
}

void Camera::OnDisable() {
  gameObject()->world().Service<Renderer>().Remove(this);
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Edges are clamped, not the size: an xMin of 0.5 and an xMax of 1.25 on an 800-pixel screen
  // give 400..800.
  const float x0 = Mathf::Clamp01(rect.xMin()) * w, x1 = Mathf::Clamp01(rect.xMax()) * w;
  const float y0 = Mathf::Clamp01(rect.yMin()) * h, y1 = Mathf::Clamp01(rect.yMax()) * h;
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

int Camera::pixelWidth() const {
  return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // An empty rectangle counts as square, so the projection never divides by a zero height.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The scale is fixed at one, so scaling the camera's object does not change the view.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Quaternion inverse = Quaternion::Inverse(transform()->rotation());
  Matrix4x4 view = Matrix4x4::Rotate(inverse);
  // The inverse of rotate-then-move is move back, then rotate back, so the negated position is
  // itself turned by the inverse rotation.
  const Vector3 offset = inverse * -transform()->position();
  view(0, 3) = offset.x;
  view(1, 3) = offset.y;
  view(2, 3) = offset.z;
  return view;
}

Matrix4x4 Camera::projectionMatrix() const {
  Matrix4x4 p = Matrix4x4::zero();
  const float n = nearClipPlane, f = farClipPlane, a = aspect();
  if (orthographic) {
    p(0, 0) = 1.0f / (orthographicSize * a);
    p(1, 1) = 1.0f / orthographicSize;
    p(2, 2) = 2.0f / (f - n);
    // Depth n gives (2n - f - n) / (f - n) = -1, and depth f gives 1.
    p(2, 3) = -(f + n) / (f - n);
    p(3, 3) = 1.0f;
  } else {
    const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    p(0, 0) = focal / a;
    p(1, 1) = focal;
    p(2, 2) = (f + n) / (f - n);
    // After the divide by w, depth n becomes -n / n = -1 and depth f becomes f / f = 1.
    p(2, 3) = -2.0f * f * n / (f - n);
    // Copies the camera-space depth into w, so the later divide shrinks distant things.
    p(3, 2) = 1.0f;
  }
  return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(local.x, local.y, local.z, 1.0f);
  // A point in the eye's own plane has w 0 in perspective; dividing by 1 instead keeps the result
  // finite.
  const float w = clip.w != 0.0f ? clip.w : 1.0f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToCamera(Vector3 viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
  // The view's half-height grows with distance in perspective: at 60 degrees and distance 10 it is
  // 10 * tan(30°), about 5.77.
  const float halfHeight =
      orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  return {nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return transform()->position() + transform()->rotation() * ViewportToCamera(viewport);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  const float w = pixels.width > 0 ? pixels.width : 1.0f,
              h = pixels.height > 0 ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray(onNear, transform()->forward());
  // The eye, the near-plane point and everything seen behind it lie on one line, so their
  // difference gives the direction.
  return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The zero depth has no effect, since ViewportPointToRay puts the near plane's distance in its
  // place.
  const Vector3 viewport = ScreenToViewportPoint(Vector3(screen.x, screen.y, 0));
  return ViewportPointToRay(Vector2(viewport.x, viewport.y));
}

}  // namespace engine
