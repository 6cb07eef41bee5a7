#include <gtest/gtest.h>

#include "engine/core/DebugMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A headless world with a camera at (0, 0, -10) looking along +z; debug drawing is left off
// and empty afterwards.
class DebugDrawTest : public ::testing::Test {
 protected:
  DebugDrawTest() {
    Screen::SetResolution(400, 300);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    eye->AddComponent<Camera>();
    DebugDraw::Clear();
  }
  ~DebugDrawTest() override {
    DebugMode::Set(false);
    DebugDraw::Clear();
  }
  // Runs a frame of `seconds` of real time and returns the quads drawn in it.
  int Frame(double seconds = 0.05) {
    world.Step(seconds);
    return world.Service<Renderer>().device().stats().quads;
  }

  World world;
};

TEST_F(DebugDrawTest, NothingIsRecordedOrDrawnWithoutDebugMode) {
  DebugDraw::Line(Vector3::zero(), Vector3::one(), Color::red(), 5);
  DebugDraw::Sphere(Vector3::zero(), 0.2f, Color::red(), 5);
  EXPECT_TRUE(DebugDraw::Shapes().empty());
  EXPECT_EQ(Frame(), 0);
  DebugMode::Set(true);
  DebugDraw::Ray(Vector3::zero(), Vector3::up(), Color::green(), 5);
  DebugMode::Set(false);
  EXPECT_EQ(Frame(), 0) << "shapes recorded while on are not drawn once it is off";
}

TEST_F(DebugDrawTest, ShapesAreDrawnInTheViewForTheirUnscaledLifetime) {
  DebugMode::Set(true);
  world.clocks().timeScale = 0;  // a paused game still shows and ages its debug shapes
  DebugDraw::Line(Vector3(-1, 0, 0), Vector3(1, 0, 0), Color::red());
  EXPECT_EQ(Frame(), 1) << "a line is one quad";
  EXPECT_EQ(Frame(), 0) << "a shape of 0 seconds lasts one frame";
  DebugDraw::Sphere(Vector3::zero(), 0.2f, Color::green(), 0.12f);
  const int sphere = Frame();
  EXPECT_GT(sphere, 3) << "a sphere is drawn as rings of segments";
  EXPECT_EQ(Frame(), sphere);
  EXPECT_EQ(Frame(), sphere) << "0.12 s outlast the frames reaching 0.10 s";
  EXPECT_EQ(Frame(), 0);
}

// Lines face the eye and are a few pixels wide at any distance.
TEST_F(DebugDrawTest, LinesFaceTheEyeWithAWidthThatGrowsWithDistance) {
  DebugMode::Set(true);
  DebugDraw::Line(Vector3(-1, 0, 0), Vector3(1, 0, 0), Color::red());
  DebugDraw::Line(Vector3(-1, 0, 90), Vector3(1, 0, 90), Color::red());
  std::vector<QuadVertex> quads;
  ASSERT_EQ(DebugDraw::AppendQuads(Vector3(0, 0, -10), quads), 2);
  const float nearWidth = std::fabs(quads[1].y - quads[0].y);
  const float farWidth = std::fabs(quads[5].y - quads[4].y);
  EXPECT_NEAR(quads[0].z, 0, 1e-5f) << "the quad lies across the view, not along it";
  EXPECT_GT(nearWidth, 0);
  EXPECT_NEAR(farWidth / nearWidth, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
