/*
 * Loads one authored scene through the real loader and checks that its components hold their
 * values and work together once frames run. The fixture sets the content folder and screen size,
 * loads the scene and steps the world before a test body starts. Tests then look components up by
 * object name and read them, or act on them and step further. Each test has its own world, so the
 * changes one makes to a panel or particle system do not reach the next.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/MathTestSupport.h"
#include "engine/device/JoystickInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine::scenetest {
namespace {

// The engine's sample scene (fixtures/scenes/EngineSample.scene.json), which uses every
// engine component content can name, loaded on an 800 x 600 screen and stepped a few frames.
class EngineSampleTest : public ContentTest {
 protected:
  // The order matters: the scene is found by name in the fixtures folder, so that folder is set
  // first, and the layout tests depend on the 800 x 600 size. A requested load only takes effect
  // in a later frame, so without the steps there would be no live objects to find.
  void SetUp() override {
    UseFixtures();
    Screen::SetResolution(800, 600);
    ASSERT_TRUE(SceneManager::LoadScene("EngineSample"));
    world.StepFrames(3);
  }
  // The component of type T on the object of this name (inactive ones too).
  template <class T>
  T& On(const std::string& objectName) {
    T* found = Find<T>(objectName);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing component is
    // reported here with its type and object name.
    EXPECT_NE(found, nullptr) << "no " << TypeOf<T>().name << " on " << objectName;
    return *found;
  }
  GameObject* Object(const std::string& name) { return On<Transform>(name).gameObject(); }
};

TEST_F(EngineSampleTest, SceneComponentsHaveTheirAuthoredValues) {
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor.ToHexRGBA(), "203040FF");
  // Floats are compared exactly here because they are authored values read back, not results of
  // arithmetic.
  EXPECT_EQ(camera->nearClipPlane, 0.5f);
  EXPECT_EQ(camera->depth, -1.0f);
  EXPECT_EQ(On<CameraBrain>("Main Camera").defaultBlend.style, BlendStyle::Cut);
  EXPECT_TRUE(On<CameraBrain>("Main Camera").ignoreTimeScale);
  EXPECT_EQ(On<Light>("Sun").intensity, 1.2f);
  EXPECT_TRUE(On<Rigidbody>("Deck A").isKinematic);
  EXPECT_EQ(On<Rigidbody>("Deck A").mass, 20.0f);
  EXPECT_EQ(On<CapsuleCollider>("Bollard").height, 1.5f);
  EXPECT_EQ(On<CharacterController>("Walker").skinWidth, 0.05f);
  EXPECT_EQ(On<JoystickInput>("Stick").radius, 60.0f);
  EXPECT_FALSE(On<JoystickInput>("Stick").keyboard);
  LineRenderer& route = On<LineRenderer>("Route");
  ASSERT_EQ(route.positionCount(), 3);
  EXPECT_EQ(route.GetPosition(2), Vector3(6, 0.6f, 0));
  // The last two digits are the alpha: 80 is 128 of 255, about half opaque.
  EXPECT_EQ(route.endColor.ToHexRGBA(), "FFFFFF80");
  EXPECT_EQ(On<ParticleSystem>("Smoke").rateOverTime, 20.0f);
  EXPECT_FALSE(On<ParticleSystem>("Smoke").isPlaying()) << "playOnAwake is off";
  Text& title = On<Text>("Title");
  // The colour markup stays in the text as authored; reading it back does not strip the tags.
  EXPECT_EQ(title.text(), "Ferry <color=#FFCC00>port</color>");
  EXPECT_EQ(title.fontSize(), 48);
  EXPECT_EQ(title.fontStyle(), FontStyle::Bold);
  EXPECT_EQ(title.alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(On<CanvasScaler>("Canvas").uiScaleMode, ScaleMode::ScaleWithScreenSize);
  EXPECT_FALSE(On<Image>("Panel").raycastTarget());
  ASSERT_NE(On<Image>("Panel").sprite(), nullptr);
  EXPECT_EQ(On<Image>("Panel").sprite()->rect().width, 8.0f);
}

TEST_F(EngineSampleTest, RenderersShareTheMaterialAndTheBuiltInMesh) {
  MeshRenderer& a = On<MeshRenderer>("Deck A");
  MeshRenderer& b = On<MeshRenderer>("Deck B");
  ASSERT_EQ(a.sharedMaterials().size(), 1u);
  ASSERT_NE(a.sharedMaterial(), nullptr);
  // Pointers are compared, not contents: both decks must hold the very same material, so two equal
  // copies would fail.
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
  const Material& deck = *a.sharedMaterial();
  EXPECT_EQ(deck.name(), "Deck");
  EXPECT_EQ(deck.shaderKind(), ShaderKind::Lit);
  EXPECT_EQ(deck.color().ToHexRGBA(), "3A6EA5FF");
  EXPECT_EQ(deck.GetFloat("_Glossiness"), 0.25f);
  ASSERT_NE(deck.mainTexture(), nullptr);
  EXPECT_EQ(deck.mainTexture()->width(), 8);
  EXPECT_EQ(On<MeshFilter>("Deck A").mesh(), Mesh::Primitive(PrimitiveType::Cube));
  EXPECT_EQ(On<MeshFilter>("Deck B").mesh(), Mesh::Primitive(PrimitiveType::Cube));
  EXPECT_EQ(On<LineRenderer>("Route").material, On<ParticleSystem>("Smoke").material);
  EXPECT_TRUE(On<ParticleSystem>("Smoke").material->transparent());
}

TEST_F(EngineSampleTest, CollidersAreSolidOrTriggersAsAuthored) {
  RaycastHit hit;
  // The ray starts at height 10 and goes straight down, so the hit at y 0.5 is the top face of
  // Deck A's box.
  ASSERT_TRUE(Physics::Raycast(Vector3(1.5f, 10, 0), Vector3::down(), hit));
  EXPECT_EQ(hit.collider, &On<BoxCollider>("Deck A"));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_TRUE(On<SphereCollider>("Deck B").isTrigger);
  // Raycasts pass through triggers, so a ray down onto Deck B's sphere must report nothing.
  EXPECT_FALSE(Physics::Raycast(Vector3(6, 10, 0), Vector3::down())) << "a trigger was hit";
}

TEST_F(EngineSampleTest, VirtualCameraDrivesTheMainCamera) {
  VirtualCamera& follow = On<VirtualCamera>("Follow Camera");
  EXPECT_EQ(follow.follow.get(), Object("Deck A")->transform());
  EXPECT_EQ(On<CameraBrain>("Main Camera").activeCamera(), &follow);
  // The main camera's own Transform and field of view are read, which shows that the brain has
  // written the virtual camera's pose and lens to it. The default blend is a cut, so there is no
  // blend to wait out.
  EXPECT_TRUE(Near(Camera::main()->transform()->position(), Vector3(0, 8, -8)));
  EXPECT_EQ(Camera::main()->fieldOfView, 40.0f);
}

TEST_F(EngineSampleTest, RectanglesAreLaidOutFromTheirAuthoredValues) {
  RectTransform& button = On<RectTransform>("Play Button");
  EXPECT_EQ(button.anchoredPosition(), Vector2(0, -100));
  EXPECT_EQ(button.sizeDelta(), Vector2(240, 60));
  // Positions are in screen pixels with y going up: x 400 is half of 800, and y 200 is the middle,
  // 300, plus the anchored offset of -100.
  EXPECT_TRUE(Near(button.transform()->position(), Vector3(400, 200, 0)));
  RectTransform& title = On<RectTransform>("Title");
  EXPECT_EQ(title.pivot(), Vector2(0.5f, 1));
  // With the pivot at the middle of its top edge, the title's position is that edge: 560 is 40
  // below the top of the 600 high screen.
  EXPECT_TRUE(Near(title.transform()->position(), Vector3(400, 560, 0)));
  EXPECT_EQ(On<RectTransform>("Panel").rect().size(), Vector2(800, 600));
  // The slider moves its fill by the anchor, not by the size: 4 / 10 gives an anchorMax x of 0.4.
  EXPECT_EQ(On<RectTransform>("Fill").anchorMax(), Vector2(0.4f, 1)) << "value 4 of 0..10";
  EXPECT_EQ(On<Slider>("Volume").value(), 4.0f);
}

TEST_F(EngineSampleTest, ButtonClickTriggersTheAnimatorWhoseClipFadesThePanelIn) {
  CanvasGroup& panel = On<CanvasGroup>("Panel");
  Animator& animator = On<Animator>("Panel");
  EXPECT_EQ(animator.currentStateName(), "Hidden");
  EXPECT_EQ(panel.alpha(), 0.0f);
  // One press makes two authored calls. The particle system plays at once, before a step, while
  // the animator needs frames to change state.
  On<Button>("Play Button").Press();
  EXPECT_TRUE(On<ParticleSystem>("Smoke").isPlaying());
  world.StepFrames(5);
  EXPECT_EQ(animator.currentStateName(), "Shown");
  // Five frames must land inside the fade, so the alpha lies strictly between 0 and 1; a longer
  // step here or a shorter clip would break these two checks. Ten more frames take it past the
  // end.
  EXPECT_GT(panel.alpha(), 0.0f);
  EXPECT_LT(panel.alpha(), 1.0f);
  world.StepFrames(10);
  EXPECT_EQ(panel.alpha(), 1.0f);
  EXPECT_EQ(On<Image>("Panel").fillAmount(), 0.5f) << "the clip's end event";
}

TEST_F(EngineSampleTest, ToggleChangeCallsWithItsAuthoredArgument) {
  Toggle& toggle = On<Toggle>("Sound Toggle");
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(toggle.graphic(), &On<Image>("Check"));
  // The mark is hidden through the alpha of its tint, so the Check object is still found by name.
  EXPECT_EQ(On<Image>("Check").tint().a, 0.0f) << "the mark shows while off";
  ParticleSystem& smoke = On<ParticleSystem>("Smoke");
  smoke.Play();
  // The three live particles make the argument visible: a plain stop would leave them, while the
  // authored one also clears them and the count drops to 0.
  smoke.Emit(3);
  toggle.SetIsOn(true);
  EXPECT_FALSE(smoke.isPlaying());
  EXPECT_EQ(smoke.particleCount(), 0) << "Stop was called without its argument";
  EXPECT_EQ(On<Image>("Check").tint().a, 1.0f);
}

TEST_F(EngineSampleTest, CopiesOfControlsPointAtTheirOwnParts) {
  GameObject* panel = Object("Panel");
  // References inside the copied object must be redirected to the copy's own parts, and references
  // to objects outside it must stay as they were. The first rule is checked through targetGraphic,
  // graphic and fillRect, the second by pressing the copied button.
  GameObject* button = SceneManager::Instantiate(*Object("Play Button"), panel->transform());
  GameObject* toggle = SceneManager::Instantiate(*Object("Sound Toggle"), panel->transform());
  GameObject* slider = SceneManager::Instantiate(*Object("Volume"), panel->transform());
  ASSERT_TRUE(button && toggle && slider);
  EXPECT_EQ(button->GetComponent<Button>()->targetGraphic(), button->GetComponent<Image>());
  Transform* check = toggle->transform()->Find("Check");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(toggle->GetComponent<Toggle>()->graphic(), check->GetComponent<Image>());
  Transform* fill = slider->transform()->Find("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(slider->GetComponent<Slider>()->fillRect(), fill->GetComponent<RectTransform>());
  EXPECT_EQ(button->GetComponent<RectTransform>()->sizeDelta(), Vector2(240, 60));

  button->GetComponent<Button>()->Press();  // its calls still reach the panel outside it
  world.StepFrames(2);
  EXPECT_EQ(On<Animator>("Panel").currentStateName(), "Shown");
}

}  // namespace
}  // namespace engine::scenetest
