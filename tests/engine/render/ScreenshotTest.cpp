#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/OffscreenTestSupport.h"

namespace engine {
namespace {

class WorldScreenshotTest : public OffscreenTest {
 protected:
  // An orthographic camera at (0, 0, -10) looking along +z; 10 units high, blue background.
  void SetUp() override {
    OffscreenTest::SetUp();
    if (IsSkipped()) return;
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = Color(0, 0, 1);
  }

  MeshRenderer* Shape(PrimitiveType type, std::shared_ptr<Material> material, Vector3 position,
                      Vector3 scale) {
    GameObject* object = GameObject::Create("Shape");
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(type));
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMaterial(std::move(material));
    return renderer;
  }

  Camera* camera = nullptr;
};

TEST_F(WorldScreenshotTest, UnlitQuadIsDrawnWhereTheCameraSeesIt) {
  EXPECT_EQ(Screen::width(), kWidth);
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  Shape(PrimitiveType::Quad, red, Vector3(0, 0, 0), Vector3(4, 4, 1));  // 48 x 48 pixels
  Shoot();
  EXPECT_TRUE(Is(80, 60, {255, 0, 0}));
  EXPECT_TRUE(Is(80 + 20, 60 - 20, {255, 0, 0}));
  EXPECT_TRUE(Is(80 + 30, 60, {0, 0, 255}));
  EXPECT_TRUE(Is(2, 2, {0, 0, 255}));
}

TEST_F(WorldScreenshotTest, BackFacesAreCulledAndLightFollowsTheNormals) {
  auto white = std::make_shared<Material>();
  world.Service<Renderer>().ambientLight = Color(0.25f, 0.25f, 0.25f);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles(Vector3(0, 0, 0));  // shining along +z, onto the camera's side
  Light* light = sun->AddComponent<Light>();
  light->intensity = 0.5f;
  Shape(PrimitiveType::Cube, white, Vector3(-2.5f, 0, 0), Vector3(3, 3, 3));
  MeshRenderer* turned = Shape(PrimitiveType::Quad, white, Vector3(2.5f, 0, 0), Vector3(3, 3, 1));
  turned->transform()->SetEulerAngles(Vector3(0, 180, 0));  // its front faces away
  Shoot();
  EXPECT_TRUE(Is(80 - 30, 60, {191, 191, 191}));  // ambient 0.25 + light 0.5 on the near face
  EXPECT_TRUE(Is(80 + 30, 60, {0, 0, 255}));      // the turned quad's back is not drawn
}

TEST_F(WorldScreenshotTest, GradientMaterialFillsTheBackgroundFromBottomToTop) {
  auto gradient = std::make_shared<Material>("Gradient");
  gradient->SetColor("_TopColor", Color(1, 0, 0));
  gradient->SetColor("_BottomColor", Color(0, 1, 0));
  Shape(PrimitiveType::Quad, gradient, Vector3::zero(), Vector3::one());
  Shape(PrimitiveType::Quad, std::make_shared<Material>("Unlit/Color"), Vector3::zero(),
        Vector3::one());
  Shoot();
  EXPECT_TRUE(Is(5, kHeight - 1, {255, 0, 0}, 4));
  EXPECT_TRUE(Is(5, 0, {0, 255, 0}, 4));
  EXPECT_TRUE(Is(5, 60, {128, 128, 0}, 4));
  EXPECT_TRUE(Is(80, 60, {255, 255, 255}));  // the world draws over the background
}

TEST(ScreenshotWithoutFrameTest, HeadlessWorldHasNothingToWrite) {
  Debug::SetStderr(false);
  LogCapture log;
  World world;
  world.Step();
  EXPECT_FALSE(Screenshot::Capture("/tmp/never.png"));
  EXPECT_TRUE(log.Contains("Screenshot: no frame to write to '/tmp/never.png'"));
}

}  // namespace
}  // namespace engine
