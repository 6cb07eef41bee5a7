#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerRays.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// Counts the presses its object's collider gets.
class PressCount : public Component {
 public:
  void OnMouseDown() override { ++presses; }
  int presses = 0;
};

// A perspective main camera at (0, 0, -10) looking along +z; a crate (a 4-unit box
// collider) at z 5; and in front of it, at z 2, a world-space panel of 200 x 200 canvas
// units scaled to 2 x 2 world units, holding a background image and a 1 x 1 "Buy" button.
class WorldCanvasTest : public UITest {
 protected:
  WorldCanvasTest() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    camera = eye->AddComponent<Camera>();
    PointerRays::SetProvider([](Vector2 screen, Ray& ray) {
      if (!Camera::main()) return false;
      ray = Camera::main()->ScreenPointToRay(screen);
      return true;
    });
    GameObject* crateObject = GameObject::Create("Crate");
    crateObject->transform()->SetPosition(Vector3(0, 0, 5));
    crateObject->AddComponent<BoxCollider>()->size = Vector3(4, 4, 4);
    crate = crateObject->AddComponent<PressCount>();
    panel = MakeWorldCanvas("Panel", Vector3(0, 0, 2));
    MakeImage(panel, Vector2::zero(), Vector2(200, 200), "Background");
    buy = MakeButton(panel, "Buy");
    world.Step();
  }
  ~WorldCanvasTest() override { PointerRays::SetProvider({}); }

  // A root world-space canvas of size x size canvas units, scaled 0.01 per unit.
  Canvas* MakeWorldCanvas(const char* name, Vector3 position, float size = 200) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rect = object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(Vector2(size, size));
    object->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    object->transform()->SetPosition(position);
    return canvas;
  }
  // A 100 x 100 button at the centre of `parent` that counts its clicks.
  Button* MakeButton(Component* parent, const char* name) {
    Image* image = MakeImage(parent, Vector2::zero(), Vector2(100, 100), name);
    Button* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // Where the camera sees a world point, in screen pixels from the bottom left.
  Vector2 Seen(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
  }
  void Tap(Vector2 at) {
    Input::QueuePointerDown(at);
    world.Step();
    Input::QueuePointerUp(at);
    world.Step();
  }

  Camera* camera;
  PressCount* crate;
  Canvas* panel;
  Button* buy;
  std::vector<std::string> clicks;
};

TEST_F(WorldCanvasTest, AButtonInFrontOfAColliderTakesThePressAndTheColliderGetsNone) {
  Tap(Seen(Vector3(0, 0, 2)));
  EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
  EXPECT_EQ(crate->presses, 0);
  Tap(Seen(Vector3(0.8f, 0.8f, 2)));  // the panel's background: a target, but no button
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(crate->presses, 0) << "any target of the panel is in front of the crate";
  Tap(Seen(Vector3(1.8f, 1.8f, 5)));  // the crate, beside the panel
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(crate->presses, 1);
}

TEST_F(WorldCanvasTest, ThePanelIsPlacedTurnedAndScaledWithItsObject) {
  GameObject* ferry = GameObject::Create("Ferry");
  panel->transform()->SetParent(ferry->transform(), true);
  ferry->transform()->SetPosition(Vector3(3, 1, 0));
  ferry->transform()->SetEulerAngles(Vector3(0, 30, 0));
  ferry->transform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
  world.Step();
  const Vector3 centre = panel->transform()->position();
  EXPECT_TRUE(
      Near(centre, Vector3(3, 1, 0) + Quaternion::Euler(0, 30, 0) * Vector3(0, 0, 3), 1e-4f));
  Vector2 seen;
  ASSERT_TRUE(CanvasSystem::ScreenCentre(*buy->GetComponent<RectTransform>(), seen));
  EXPECT_TRUE(Near(Vector3(seen.x, seen.y, 0), Vector3(Seen(centre).x, Seen(centre).y, 0), 1e-2f));
  // The button's corner, turned and scaled with the ferry: 0.5 units times 1.5 from the
  // centre along the panel's right axis.
  const Vector3 nearEdge = centre + panel->transform()->right() * 0.7f;
  Tap(Seen(nearEdge));
  EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
  Tap(Seen(Vector3(0, 0, 2)));  // where the panel was
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(crate->presses, 1);
}

TEST_F(WorldCanvasTest, APanelSeenEdgeOnOrBehindTheCameraTakesNoPress) {
  panel->transform()->SetEulerAngles(Vector3(0, 90, 0));
  Tap(Seen(Vector3(0, 0, 2)));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(crate->presses, 1);
  panel->transform()->SetEulerAngles(Vector3::zero());
  panel->transform()->SetPosition(Vector3(0, 0, -20));
  Tap(Seen(Vector3(0, 0, 5)));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(crate->presses, 2);
}

TEST_F(WorldCanvasTest, ScreenControlsComeFirstThenTheNearestPanel) {
  Canvas* nearer = MakeWorldCanvas("Nearer", Vector3(0, 0, 0));
  MakeButton(nearer, "Near");
  world.Step();
  Tap(Seen(Vector3(0, 0, 2)));
  EXPECT_EQ(clicks, std::vector<std::string>{"Near"}) << "the nearer panel, made later";
  Canvas* screen = MakeCanvas(0, "HUD");
  MakeButton(screen, "Zoom");  // at the screen's centre, over both panels
  world.Step();
  Tap(Seen(Vector3(0, 0, 2)));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Near", "Zoom"}));
  EXPECT_EQ(crate->presses, 0);
}

// Which screen UI over the crate keeps a tap from it: whatever the first target under the
// pointer is, unless it lies on a touch area that passes its presses to the world.
TEST_F(WorldCanvasTest, ScreenUiTakesItsTapsFromTheCollidersUnderIt) {
  panel->gameObject()->SetActive(false);
  struct Case {
    const char* what;
    bool button;          // a button at the centre, else a bare panel image
    bool overTouchArea;   // a screen-wide touch area that passes presses lies under it
    bool blocksRaycasts;  // the UI's canvas group blocks raycasts
    int cratePresses;
  };
  const Case cases[] = {
      {"a HUD button", true, false, true, 0},
      {"a panel's background", false, false, true, 0},
      {"a panel over the touch area", false, true, true, 0},
      {"a faded panel that lets the pointer through", false, false, false, 1},
      {"the touch area alone", false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas* touch = nullptr;
    if (c.overTouchArea) {
      touch = MakeCanvas(-100, "TouchInput");
      touch->passPressesToWorld = true;
      touch->gameObject()->AddComponent<Image>();  // the canvas's own rectangle: the screen
    }
    Canvas* screen = MakeCanvas(0, "HUD");
    if (c.button) {
      MakeButton(screen, "Settings");
    } else {
      MakeImage(screen, Vector2::zero(), Vector2(200, 200), "Panel");
    }
    screen->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.blocksRaycasts);
    crate->presses = 0;
    clicks.clear();
    world.Step();
    Tap(Seen(Vector3(0, 0, 5)));
    EXPECT_EQ(crate->presses, c.cratePresses);
    EXPECT_EQ(clicks.size(), c.button ? 1u : 0u);
    world.DestroyImmediate(screen->gameObject());
    if (touch) world.DestroyImmediate(touch->gameObject());
  }
}

TEST_F(WorldCanvasTest, PanelsAreDrawnInTheViewInWorldSpaceForCamerasThatShowTheirLayer) {
  auto device = std::make_unique<RecordingDevice>();
  RecordingDevice* recorded = device.get();
  world.Service<Renderer>().SetDevice(std::move(device));
  world.Step();
  const std::vector<QuadVertex> drawn = recorded->AllVertices();
  ASSERT_EQ(drawn.size(), 8u) << "the background and the button";
  const QuadVertex* button = &drawn[4];
  float left = 1e9f, right = -1e9f;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(button[i].z, 2.0f, 1e-4f);
    left = std::min(left, button[i].x);
    right = std::max(right, button[i].x);
  }
  EXPECT_NEAR(left, -0.5f, 1e-4f);
  EXPECT_NEAR(right, 0.5f, 1e-4f);
  panel->gameObject()->SetLayer(5);
  camera->cullingMask = ~(1 << 5);
  world.Step();
  EXPECT_TRUE(recorded->AllVertices().empty());
  world.Service<Renderer>().SetDevice(nullptr);
}

}  // namespace
}  // namespace engine
