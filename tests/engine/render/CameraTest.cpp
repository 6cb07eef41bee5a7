/*
 * Checks how a camera maps world points to screen and viewport points and back, the rays it casts,
 * its projection's depth range, and how the main camera and the safe area are chosen. Each test
 * declares a World before it calls MakeCamera, which is handed no world. Tests that compare pixels
 * set the resolution first, since Screen holds it, not the camera. Hand-worked tables stand beside
 * the round trips because a round trip alone would miss an error that both directions share.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine {
namespace {

// Takes euler in degrees. No test frees the returned pointer; a camera is removed by destroying
// its object through the world.
Camera* MakeCamera(Vector3 position, Vector3 euler, bool orthographic = false) {
  GameObject* object = GameObject::Create("Camera");
  object->transform()->SetPosition(position);
  object->transform()->SetEulerAngles(euler);
  Camera* camera = object->AddComponent<Camera>();
  camera->orthographic = orthographic;
  return camera;
}

// A camera at the origin looking along +z with a 90 degree view on a 200 x 100 screen sees
// half-height = distance, half-width = 2 x distance.
struct KnownPoint {
  Vector3 world;
  Vector3 screen;
};

// At distance 10 the view reaches 20 sideways and 10 up, so (20, 5, 10) lies on the right edge, x
// = 200, and halfway from the centre to the top, y = 50 + 50 * 5 / 10 = 75.
TEST(CameraTest, PerspectiveWorldToScreenPlacesKnownPoints) {
  World world;
  Screen::SetResolution(200, 100);
  Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
  camera->fieldOfView = 90;
  const KnownPoint table[] = {
      {{0, 0, 10}, {100, 50, 10}},    // straight ahead: the screen's centre
      {{10, 0, 10}, {150, 50, 10}},   // right is +x
      {{0, 10, 10}, {100, 100, 10}},  // up is +y, the top edge
      {{-20, -10, 10}, {0, 0, 10}},   // the bottom-left corner is the origin
      {{20, 5, 10}, {200, 75, 10}},
      {{0, 0, 2.5f}, {100, 50, 2.5f}},  // z is the distance in front of the camera
  };
  for (const KnownPoint& row : table) {
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(row.world), row.screen, 1e-3f))
        << row.world.ToString();
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(row.screen), row.world, 1e-3f))
        << row.screen.ToString();
  }
}

TEST(CameraTest, OrthographicWorldToScreenPlacesKnownPoints) {
  World world;
  Screen::SetResolution(200, 100);
  Camera* camera = MakeCamera(Vector3(1, 2, -10), Vector3::zero(), true);
  camera->orthographicSize = 5;  // 10 units high, 20 wide
  // Depth does not change the scale here: (11, 7, 5) is 10 right of the camera and 5 above it,
  // exactly the half-width and half-height, so it lands at (200, 100) with z = 5 - (-10) = 15.
  const KnownPoint table[] = {
      {{1, 2, 0}, {100, 50, 10}},
      {{11, 7, 5}, {200, 100, 15}},
      {{-9, -3, -5}, {0, 0, 5}},
  };
  for (const KnownPoint& row : table) {
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(row.world), row.screen, 1e-3f))
        << row.world.ToString();
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(row.screen), row.world, 1e-3f))
        << row.screen.ToString();
  }
}

// World -> screen -> world gives the point back for cameras placed and turned anyhow.
struct RoundTrip {
  Vector3 position;
  Vector3 euler;
  bool orthographic;
  int width, height;
  // Fractions of the screen as x, y, width and height: {0.25, 0.1, 0.5, 0.8} of 640 x 480 is the
  // 320 x 384 pixel area at (160, 48).
  Rect viewport;
};

TEST(CameraTest, WorldToScreenToWorldRoundTrips) {
  const RoundTrip cameras[] = {
      {{0, 0, 0}, {0, 0, 0}, false, 1080, 2340, {0, 0, 1, 1}},
      {{3, 20, -15}, {55, 0, 0}, false, 1920, 1080, {0, 0, 1, 1}},
      {{-4, 8, 2}, {30, 135, 10}, false, 640, 480, {0.25f, 0.1f, 0.5f, 0.8f}},
      {{0, 30, 0}, {90, 0, 0}, true, 1080, 1920, {0, 0, 1, 1}},
      {{5, 5, 5}, {20, -70, 0}, true, 800, 600, {0.5f, 0, 0.5f, 1}},
  };
  const Vector3 points[] = {{0, 0, 10}, {2, -1, 25}, {-6, 0.5f, 3}, {0, 0, 0}, {12, 3, -8}};
  for (const RoundTrip& setup : cameras) {
    World world;
    Screen::SetResolution(setup.width, setup.height);
    Camera* camera = MakeCamera(setup.position, setup.euler, setup.orthographic);
    camera->rect = setup.viewport;
    for (const Vector3& point : points) {
      const Vector3 screen = camera->WorldToScreenPoint(point);
      // The point (0, 0, 0) seen from the camera at the origin has depth 0, and a perspective
      // mapping divides by depth, so it could not be mapped back.
      if (screen.z <= camera->nearClipPlane) continue;  // behind the camera
      EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), point, 2e-3f))
          << "camera at " << setup.position.ToString() << " point " << point.ToString();
      const Vector3 viewport = camera->WorldToViewportPoint(point);
      EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), point, 2e-3f));
    }
  }
}

TEST(CameraTest, RayThroughTheScreenCentreRunsAlongTheViewFromTheNearPlane) {
  for (bool orthographic : {false, true}) {
    World world;
    Screen::SetResolution(1080, 1920);
    Camera* camera = MakeCamera(Vector3(2, 12, -6), Vector3(50, 20, 0), orthographic);
    const Vector3 forward = camera->transform()->forward();
    // The middle of 1080 x 1920, where both kinds of camera look straight along forward, so one
    // expectation serves both.
    const Ray ray = camera->ScreenPointToRay(Vector2(540, 960));
    EXPECT_TRUE(Near(ray.direction, forward, 1e-4f)) << "orthographic " << orthographic;
    EXPECT_TRUE(Near(ray.origin, Vector3(2, 12, -6) + forward * camera->nearClipPlane, 1e-4f));
  }
}

TEST(CameraTest, RaysThroughOtherPointsHitWhatTheScreenPointShows) {
  World world;
  Screen::SetResolution(800, 600);
  Camera* perspective = MakeCamera(Vector3(0, 10, -10), Vector3(45, 0, 0));
  Camera* orthographic = MakeCamera(Vector3(0, 10, -10), Vector3(45, 0, 0), true);
  const Vector3 target(3, 0, 4);
  for (Camera* camera : {perspective, orthographic}) {
    const Vector3 screen = camera->WorldToScreenPoint(target);
    const Ray ray = camera->ScreenPointToRay(screen);
    // As the direction has unit length, this is the distance along the ray to its point nearest
    // the target. That point equals the target only if the ray passes through it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-3f))
        << "orthographic " << camera->orthographic;
  }
  // An orthographic camera's rays are parallel.
  EXPECT_TRUE(Near(orthographic->ScreenPointToRay(Vector2(0, 0)).direction,
                   orthographic->ScreenPointToRay(Vector2(800, 600)).direction, 1e-5f));
}

TEST(CameraTest, ProjectionMapsNearAndFarPlanesToOpenGLDepth) {
  World world;
  Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 200;
  for (bool orthographic : {false, true}) {
    // The same camera changes kind, so the matrix has to follow the current fields.
    camera->orthographic = orthographic;
    const Matrix4x4 p = camera->projectionMatrix();
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, 0.5f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, 200)).z, 1.0f, 1e-4f);
  }
}

TEST(CameraTest, ViewportRectLimitsThePixelsACameraUses) {
  World world;
  Screen::SetResolution(200, 100);
  Camera* camera = MakeCamera(Vector3::zero(), Vector3::zero());
  camera->rect = Rect(0.5f, 0, 0.5f, 1);
  // The right half of a 200 x 100 screen is 100 x 100 pixels, hence an aspect of 1, and a point
  // straight ahead lands at x = 100 + 50 = 150.
  EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100));
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  EXPECT_TRUE(Near(camera->WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(150, 50, 5), 1e-3f));
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera(Vector3::zero(), Vector3::zero());
  Camera* tagged = MakeCamera(Vector3::zero(), Vector3::zero());
  tagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  tagged->SetEnabled(false);
  // The untagged camera is still enabled but does not stand in for the missing main one.
  EXPECT_EQ(Camera::main(), nullptr);
  untagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), untagged);
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(), untagged);  // enabled earlier
  world.DestroyImmediate(untagged->gameObject());
  EXPECT_EQ(Camera::main(), tagged);
}

TEST(CameraTest, ScreenSafeAreaIsTheWholeScreenUnlessANotchIsSimulated) {
  World world;
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));
  // The last inset is taken from the top: y stays 0 and the height falls to 2340 - 90 = 2250.
  Screen::SetSafeAreaInsets(0, 0, 0, 90);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2250));
  Screen::SetSafeAreaInsets(40, 60, 40, 3000);  // insets larger than the screen are limited
  // The width is 1080 - 40 - 40 = 1000. The height would be 2340 - 60 - 3000, which is negative,
  // so it stops at 0.
  EXPECT_EQ(Screen::safeArea(), Rect(40, 60, 1000, 0));
}

}  // namespace
}  // namespace engine
