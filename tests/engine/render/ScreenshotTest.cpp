#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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

// A second camera's gradient lies behind what that camera draws and over what the camera
// before it drew, whatever it clears: a red quad seen by the first camera is painted over,
// a white quad seen by the second stays in front.
TEST_F(WorldScreenshotTest, ALaterCamerasGradientCoversEarlierCamerasButNotItsOwnWorld) {
  constexpr int kSecondLayer = 5;
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  Shape(PrimitiveType::Quad, red, Vector3(-2.5f, 0, 0), Vector3(3, 3, 1));
  camera->cullingMask = ~(1 << kSecondLayer);
  auto gradient = std::make_shared<Material>("Gradient");
  gradient->SetColor("_TopColor", Color(1, 0, 0));
  gradient->SetColor("_BottomColor", Color(0, 1, 0));
  Shape(PrimitiveType::Quad, gradient, Vector3::zero(), Vector3::one())
      ->gameObject()
      ->SetLayer(kSecondLayer);
  Shape(PrimitiveType::Quad, std::make_shared<Material>("Unlit/Color"), Vector3(2.5f, 0, 0),
        Vector3(3, 3, 1))
      ->gameObject()
      ->SetLayer(kSecondLayer);
  GameObject* eye = GameObject::Create("Second Camera");
  eye->transform()->SetPosition(Vector3(0, 0, -10));
  Camera* second = eye->AddComponent<Camera>();
  second->orthographic = true;
  second->orthographicSize = 5;
  second->depth = 1;
  second->cullingMask = 1 << kSecondLayer;
  for (CameraClearFlags flags :
       {CameraClearFlags::SolidColor, CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
    SCOPED_TRACE(static_cast<int>(flags));
    second->clearFlags = flags;
    Shoot();
    EXPECT_TRUE(Is(80 - 30, 60, {128, 128, 0}, 4));  // the red quad is under the gradient
    EXPECT_TRUE(Is(80 + 30, 60, {255, 255, 255}));   // the second camera's quad is over it
    EXPECT_TRUE(Is(5, kHeight - 1, {255, 0, 0}, 4));
  }
}

// The depths one frame leaves never hide what later frames draw: a near red quad and a far
// white one come and go over a gradient background, and the middle of each frame shows the
// nearest of those drawn in it, or the gradient. Frames two apart (the gradient's frame
// between) must not see each other's depths either.
TEST_F(WorldScreenshotTest, EachFrameShowsItsOwnNearestSurfaceWhateverTheLastFramesDrew) {
  auto gradient = std::make_shared<Material>("Gradient");
  gradient->SetColor("_TopColor", Color(1, 0, 0));
  gradient->SetColor("_BottomColor", Color(0, 1, 0));
  Shape(PrimitiveType::Quad, gradient, Vector3::zero(), Vector3::one());
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  GameObject* nearQuad =
      Shape(PrimitiveType::Quad, red, Vector3(0, 0, -2), Vector3(3, 3, 1))->gameObject();
  GameObject* farQuad = Shape(PrimitiveType::Quad, std::make_shared<Material>("Unlit/Color"),
                              Vector3(0, 0, 5), Vector3(3, 3, 1))
                            ->gameObject();
  struct Frame {
    bool nearShown, farShown;
    Rgb middle;
  };
  const Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kGradient{128, 128, 0};
  const Frame frames[] = {
      {true, true, kRed},        {false, true, kWhite},     {false, false, kGradient},
      {false, true, kWhite},     {false, false, kGradient}, {true, false, kRed},
      {false, false, kGradient}, {false, true, kWhite},     {true, true, kRed},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    SCOPED_TRACE("frame " + std::to_string(++index));
    nearQuad->SetActive(frame.nearShown);
    farQuad->SetActive(frame.farShown);
    Shoot();
    EXPECT_TRUE(Is(80, 60, frame.middle, 4));
    EXPECT_TRUE(Is(5, 60, kGradient, 4));
  }
}

// Lines are blended over the world and tested against its depth: the one behind the quad
// shows only beside it, the one in front crosses it.
TEST_F(WorldScreenshotTest, LinesAreHiddenBehindNearerSurfaces) {
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  Shape(PrimitiveType::Quad, red, Vector3(0, 0, 0), Vector3(4, 4, 1));  // pixels 56..104, 36..84
  for (float depth : {5.0f, -5.0f}) {
    LineRenderer* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetWidth(1);
    line->SetColor(Color::green());
    const float height = depth > 0 ? 1.0f : -1.0f;  // pixel rows 72 and 48
    line->SetPositionCount(2);
    line->SetPositions({Vector3(-6, height, depth), Vector3(6, height, depth)});
  }
  Shoot();
  EXPECT_TRUE(Is(80, 72, {255, 0, 0}));  // the far line is behind the quad
  EXPECT_TRUE(Is(20, 72, {0, 255, 0}));  // and shows beside it
  EXPECT_TRUE(Is(80, 48, {0, 255, 0}));  // the near line crosses the quad
}

// The frame is cleared once by a camera that covers it; one that covers part of it clears
// only its own rectangle, and the rest of the frame is black.
TEST_F(WorldScreenshotTest, CamerasClearTheirOwnRectangle) {
  struct Case {
    Rect rect;
    Rgb left, right;
  };
  const Case cases[] = {{Rect(0, 0, 1, 1), {0, 0, 255}, {0, 0, 255}},
                        {Rect(0, 0, 0.5f, 1), {0, 0, 255}, {0, 0, 0}}};
  for (const Case& c : cases) {
    camera->rect = c.rect;
    Shoot();
    EXPECT_TRUE(Is(20, 60, c.left));
    EXPECT_TRUE(Is(140, 60, c.right));
  }
}

// The test scene of the offscreen check: a world quad, a UI image and a text label.
TEST_F(WorldScreenshotTest, WorldThenUiImageAndTextAreDrawnOverIt) {
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  Shape(PrimitiveType::Quad, red, Vector3(0, 0, 0), Vector3(4, 4, 1));  // pixels 56..104, 36..84
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  // A green box over the quad's right half, 20 x 20 pixels from (90, 50).
  GameObject* box = GameObject::Create("Box");
  box->transform()->SetParent(root->transform(), false);
  RectTransform* boxRect = box->AddComponent<RectTransform>();
  boxRect->SetAnchorMin(Vector2::zero());
  boxRect->SetAnchorMax(Vector2::zero());
  boxRect->SetPivot(Vector2::zero());
  boxRect->SetSizeDelta(Vector2(20, 20));
  boxRect->SetAnchoredPosition(Vector2(90, 50));
  box->AddComponent<Image>()->SetColor(Color::green());
  // A white label along the top, over the blue background.
  GameObject* label = GameObject::Create("Label");
  label->transform()->SetParent(root->transform(), false);
  RectTransform* labelRect = label->AddComponent<RectTransform>();
  labelRect->SetAnchorMin(Vector2(0, 1));
  labelRect->SetAnchorMax(Vector2(1, 1));
  labelRect->SetPivot(Vector2(0.5f, 1));
  labelRect->SetSizeDelta(Vector2(0, 24));
  labelRect->SetAnchoredPosition(Vector2::zero());
  Text* text = label->AddComponent<Text>();
  text->SetText("FERRY 42");
  text->SetFontSize(20);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::white());
  Shoot();
  EXPECT_TRUE(Is(70, 60, {255, 0, 0}));   // the world quad
  EXPECT_TRUE(Is(100, 60, {0, 255, 0}));  // the image over it
  EXPECT_TRUE(Is(2, 60, {0, 0, 255}));    // the background
  int lit = 0;                            // the label's glyphs turn some of its pixels white
  for (int y = kHeight - 24; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb c = At(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) ++lit;
      EXPECT_TRUE(c.r == c.g) << "text pixels are white over blue, at " << x << ", " << y;
    }
  }
  EXPECT_GT(lit, 40);
  EXPECT_TRUE(Is(80, kHeight - 26, {0, 0, 255}));  // nothing drawn below the label
}

// The glyph atlas keeps no copy of its pixels once they are on the GPU; a new device gets
// them made again and draws the same text.
TEST_F(WorldScreenshotTest, TextAtlasDropsItsPixelsAndMakesThemAgainForANewDevice) {
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  GameObject* label = GameObject::Create("Label");
  label->transform()->SetParent(root->transform(), false);
  label->AddComponent<RectTransform>()->SetSizeDelta(Vector2(kWidth, kHeight));
  Text* text = label->AddComponent<Text>();
  text->SetText("FERRY");
  text->SetFontSize(40);
  text->SetAlignment(TextAnchor::MiddleCenter);
  auto litPixels = [this] {
    int lit = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) lit += At(x, y).r > 200 ? 1 : 0;
    }
    return lit;
  };
  Shoot();
  const int first = litPixels();
  EXPECT_GT(first, 100);
  EXPECT_FALSE(Font::Default().Atlas(FontStyle::Normal)->texture()->hasPixels());
  world.Service<Renderer>().SetDevice(std::make_unique<GlDevice>());
  Shoot();
  EXPECT_EQ(litPixels(), first);
}

// A world-space panel with a green button in front of a red cube, and a yellow panel behind
// it: the button covers the cube where it stands, the cube hides the far panel.
TEST_F(WorldScreenshotTest, WorldCanvasButtonIsDrawnOverTheCubeBehindIt) {
  auto red = std::make_shared<Material>("Unlit/Color");
  red->SetColor(Color::red());
  Shape(PrimitiveType::Cube, red, Vector3::zero(), Vector3(4, 4, 4));  // pixels 56..104
  // A panel of 200 x 200 canvas units scaled to 2 x 2 world units, or 800 for the far one.
  auto panel = [](const char* name, float z, float size, Color color) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    rect->SetSizeDelta(Vector2(size, size));
    object->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    object->transform()->SetPosition(Vector3(0, 0, z));
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetParent(object->transform(), false);
    RectTransform* buttonRect = button->AddComponent<RectTransform>();
    buttonRect->SetSizeDelta(Vector2(size, size));
    buttonRect->SetAnchoredPosition(Vector2::zero());
    button->AddComponent<Image>()->SetColor(color);
  };
  panel("Pop-up", -2.5f, 200, Color::green());  // in front of the cube's near face at z -2
  panel("Far", 3, 800, Color(1, 1, 0));         // behind the cube, 96 pixels across
  Shoot();
  EXPECT_TRUE(Is(80, 60, {0, 255, 0}));  // the button, 24 pixels across
  EXPECT_TRUE(Is(91, 71, {0, 255, 0}));
  EXPECT_TRUE(Is(60, 60, {255, 0, 0}));    // the cube beside the button hides the far panel
  EXPECT_TRUE(Is(40, 60, {255, 255, 0}));  // the far panel beside the cube
  EXPECT_TRUE(Is(20, 60, {0, 0, 255}));    // the background
}

// The program's --screenshot option, run with no display.
TEST_F(OffscreenTest, ProgramOptionWritesTheLastFrameAsPng) {
  const std::string file = ::testing::TempDir() + "ferryport_program_shot.png";
  std::remove(file.c_str());
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + FERRYPORT_BINARY +
                              " --screenshot " + file +
                              " --frames 2 --width 64 --height 48 > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int w = 0, h = 0, channels = 0;
  std::uint8_t* image = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(image, nullptr) << file;
  stbi_image_free(image);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 48);
}

// Pointer events from SDL reach Input in pixels with the origin at the bottom left.
TEST_F(OffscreenTest, WindowTurnsMouseEventsIntoBottomLeftPixels) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 10;
  event.button.y = 20;
  SDL_PushEvent(&event);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  SDL_PushEvent(&key);
  ASSERT_TRUE(window->PumpEvents());
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, kHeight - 1 - 20));
  EXPECT_TRUE(Input::GetKeyDown("space"));
}

// A minimised window wants no frames until it is restored. A window opened hidden on purpose
// (this offscreen one) still wants them when told it is hidden: its frames are read back.
TEST_F(OffscreenTest, MinimisedWindowWantsNoFrames) {
  struct Step {
    Uint8 event;
    bool wantsFrames;
  };
  const Step steps[] = {{SDL_WINDOWEVENT_MINIMIZED, false},
                        {SDL_WINDOWEVENT_RESTORED, true},
                        {SDL_WINDOWEVENT_HIDDEN, true},
                        {SDL_WINDOWEVENT_SHOWN, true}};
  EXPECT_TRUE(window->wantsFrames());
  for (const Step& step : steps) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = step.event;
    SDL_PushEvent(&event);
    ASSERT_TRUE(window->PumpEvents());
    EXPECT_EQ(window->wantsFrames(), step.wantsFrames) << int(step.event);
  }
}

TEST_F(OffscreenTest, FullDiskIsAFailedScreenshotNotAWrittenOne) {
  world.Step();
  LogCapture log;
  EXPECT_FALSE(Screenshot::Capture("/dev/full"));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "Screenshot: cannot write /dev/full: No space left on device"});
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
