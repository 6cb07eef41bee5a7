/*
 * Queues pointer input, steps the world and checks which UI object receives which event. Press,
 * Move and Release queue one event and then run one step, so the order of these calls is the order
 * of frames the event system sees. Recorder components append to one journal shared by the
 * fixture, which therefore shows delivery order across objects as well as within one. Images are
 * placed relative to the canvas centre, which is pixel (200, 150). The last test uses no pointer
 * and drives a slider through its setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

// Writes every pointer event it receives into a shared journal, with the pointer's position.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler {
 public:
  // Not owned. Note dereferences it without a check, so it has to be set before the first event
  // arrives; Recorded does that.
  std::vector<std::string>* journal = nullptr;

  // The casts drop fractions, so an entry is an exact string such as "Box down 200,150" that tests
  // can compare whole.
  void Note(const char* what, const PointerEventData& data) {
    journal->push_back(name() + " " + what + " " +
                       std::to_string(static_cast<int>(data.position.x)) + "," +
                       std::to_string(static_cast<int>(data.position.y)));
  }
  void OnPointerDown(PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(PointerEventData& data) override { Note("up", data); }
  void OnPointerClick(PointerEventData& data) override { Note("click", data); }
  void OnDrag(PointerEventData& data) override { Note("drag", data); }
};

class EventSystemTest : public UITest {
 protected:
  EventSystemTest() { canvas = MakeCanvas(); }

  Recorder* Recorded(Image* image) {
    Recorder* recorder = image->gameObject()->AddComponent<Recorder>();
    recorder->journal = &journal;
    return recorder;
  }
  void Press(Vector2 at) {
    Input::QueuePointerDown(at);
    world.Step();
  }
  void Move(Vector2 to) {
    Input::QueuePointerMove(to);
    world.Step();
  }
  void Release(Vector2 at) {
    Input::QueuePointerUp(at);
    world.Step();
  }
  // Press and release fall in separate frames at the same position, so a recorder gets down, up
  // and click, with no drag between.
  void Tap(Vector2 at) {
    Press(at);
    Release(at);
  }

  Canvas* canvas;
  // Not cleared between taps, so later taps append after earlier ones.
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, PressAndReleaseOverATargetGiveDownUpAndClick) {
  Recorded(MakeImage(canvas, {0, 0}, {100, 100}, "Box"));
  Tap({200, 150});
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Box down 200,150", "Box up 200,150", "Box click 200,150"}));
}

// Knob covers x 150..250 and Other x 325..375, so the first move really is over Other, which still
// records nothing. No click follows the release because it is not over Knob.
TEST_F(EventSystemTest, ThePressedTargetCapturesDragsAndTheReleaseWhereverThePointerGoes) {
  Recorded(MakeImage(canvas, {0, 0}, {100, 100}, "Knob"));
  Recorded(MakeImage(canvas, {150, 0}, {50, 50}, "Other"));
  Press({200, 150});
  Move({350, 150});  // over "Other" now
  Move({399, 10});   // outside every target
  Release({399, 10});
  EXPECT_EQ(journal, (std::vector<std::string>{"Knob down 200,150", "Knob drag 350,150",
                                               "Knob drag 399,10", "Knob up 399,10"}));
}

// Left covers x 50..150 and Right x 250..350. Right hears nothing, although the release is on it.
TEST_F(EventSystemTest, ReleaseOverAnotherTargetIsNoClick) {
  Recorded(MakeImage(canvas, {-100, 0}, {100, 100}, "Left"));
  Recorded(MakeImage(canvas, {100, 0}, {100, 100}, "Right"));
  Press({100, 150});
  Release({300, 150});  // moved and released in one frame: a drag, then the release
  EXPECT_EQ(journal, (std::vector<std::string>{"Left down 100,150", "Left drag 300,150",
                                               "Left up 300,150"}));
}

// The boxes share a centre and differ in width, so moving right uncovers them in turn: FrontBox
// ends at x 220, Over at 250 and Under at 300. FrontBox is created first, so creation order alone
// would not put it on top.
TEST_F(EventSystemTest, TheTopmostTargetWinsByCanvasOrderThenSiblingOrder) {
  Canvas* front = MakeCanvas(5, "Front");
  Recorded(MakeImage(front, {0, 0}, {40, 40}, "FrontBox"));
  Recorded(MakeImage(canvas, {0, 0}, {200, 200}, "Under"));
  Recorded(MakeImage(canvas, {0, 0}, {100, 100}, "Over"));  // a later sibling draws on top
  Tap({200, 150});
  Tap({240, 150});
  Tap({290, 150});
  // A tap adds three entries, which puts the three downs at indexes 0, 3 and 6.
  EXPECT_EQ(journal[0], "FrontBox down 200,150");
  EXPECT_EQ(journal[3], "Over down 240,150");
  EXPECT_EQ(journal[6], "Under down 290,150");
  // RaycastAll returns the covered objects too, not just the one that would get the press.
  EXPECT_EQ(EventSystem::current()->RaycastAll({200, 150}).size(), 3u);
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetThePointerThrough) {
  Recorded(MakeImage(canvas, {0, 0}, {200, 200}, "Back"));
  RectTransform* panel = MakeRect(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Panel");
  CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
  Recorded(MakeImage(panel, {0, 0}, {100, 100}, "Front"));
  // Front is under the panel and so obeys its group; Back is outside it and takes the press
  // instead.
  group->SetBlocksRaycasts(false);
  Tap({200, 150});
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0);  // transparent still blocks
  Tap({200, 150});
  // Stops the test before the indexes below are read if a tap was not fully recorded.
  ASSERT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[0], "Back down 200,150");
  EXPECT_EQ(journal[3], "Front down 200,150");
}

// The three later siblings all lie over Back at the tapped point, and each is ruled out by a
// different switch.
TEST_F(EventSystemTest, NonTargetsInactiveObjectsAndDisabledGraphicsAreNotHit) {
  Recorded(MakeImage(canvas, {0, 0}, {200, 200}, "Back"));
  Image* label = MakeImage(canvas, {0, 0}, {100, 100}, "Label");
  label->SetRaycastTarget(false);
  Image* hidden = MakeImage(canvas, {0, 0}, {100, 100}, "Hidden");
  Recorded(hidden);
  hidden->gameObject()->SetActive(false);
  Image* off = MakeImage(canvas, {0, 0}, {100, 100}, "Off");
  Recorded(off);
  off->SetEnabled(false);
  Tap({200, 150});
  EXPECT_EQ(journal.front(), "Back down 200,150");
}

TEST_F(EventSystemTest, AChildWithoutHandlersPassesThePressToItsParent) {
  Image* buttonImage = MakeImage(canvas, {0, 0}, {160, 40}, "Button");
  Button* button = buttonImage->gameObject()->AddComponent<Button>();
  // Stretched over the whole button, so the tap lands on the label first.
  RectTransform* labelRect = MakeRect(buttonImage, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  labelRect->gameObject()->AddComponent<Text>()->SetText("Play");
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  // The label itself is the top hit, which shows that the click reached the button by going up the
  // hierarchy and not by the ray missing the text.
  EXPECT_EQ(EventSystem::current()->RaycastAll({200, 150}).front(), labelRect->gameObject());
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsBlockButDoNotClick) {
  Image* image = MakeImage(canvas, {0, 0}, {160, 40}, "Button");
  Button* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->SetInteractable(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image->tint(), button->disabledColor);
  // Restored before the group is added, so that from here only the group can be what stops the
  // click.
  button->SetInteractable(true);
  CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap({200, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image->tint(), button->disabledColor);  // the tint follows the group each frame
  group->SetInteractable(true);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->tint(), button->normalColor);
}

// The object goes away between press and move, so the event system has to drop its captured target
// instead of calling into it. The journal belongs to the fixture and stays readable after the
// recorder is gone.
TEST_F(EventSystemTest, DestroyingTheCapturedTargetEndsThePressQuietly) {
  Image* box = MakeImage(canvas, {0, 0}, {100, 100}, "Box");
  Recorded(box);
  Press({200, 150});
  world.DestroyImmediate(box->gameObject());
  Move({210, 150});
  Release({210, 150});
  EXPECT_EQ(journal, (std::vector<std::string>{"Box down 200,150"}));
  EXPECT_EQ(EventSystem::current()->pressedObject(), nullptr);
}

// No step runs here, so the raycasts have to use the transform as it stands. The turned bar covers
// x 190..210 and y 50..250: (200, 240) hits, while (280, 150), inside the unturned bar, misses.
// Scaling local x, which now points up, halves the height to y 100..200, and (200, 240) misses.
TEST_F(EventSystemTest, TurnedAndScaledRectanglesAreHitInTheirOwnSpace) {
  Image* bar = MakeImage(canvas, {0, 0}, {200, 20}, "Bar");
  Recorded(bar);
  bar->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));  // now 20 wide and 200 high
  EXPECT_EQ(EventSystem::current()->RaycastAll({200, 240}).size(), 1u);
  EXPECT_TRUE(EventSystem::current()->RaycastAll({280, 150}).empty());
  bar->transform()->SetLocalScale(Vector3(0.5f, 1, 1));
  EXPECT_TRUE(EventSystem::current()->RaycastAll({200, 240}).empty());
}

TEST_F(EventSystemTest, TogglesFlipOnClickAndSlidersFollowThePointer) {
  Image* box = MakeImage(canvas, {0, 0}, {40, 40}, "Toggle");
  Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Tap({200, 150});
  Tap({200, 150});
  // The first tap reports false, so a new toggle starts switched on.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  Image* track = MakeImage(canvas, {0, -100}, {200, 20}, "Slider");  // x 100..300
  Slider* slider = track->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(10);
  std::vector<float> values;
  // Added after SetMaxValue, so only changes made by the pointer are collected.
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Press({150, 50});
  Move({250, 50});
  Move({500, 50});  // held past the end: the value stays at the maximum
  Release({500, 50});
  // The press alone sets a value: (150 - 100) / 200 of 10 is 2.5, and x 250 gives 7.5. The release
  // repeats the last position and adds no fourth entry, as the value does not change.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

TEST(SliderTest, ValueStaysInsideTheRangeAndTheFillFollowsIt) {
  World world;
  GameObject* object = GameObject::Create("Slider");
  object->AddComponent<RectTransform>();
  RectTransform* fill = GameObject::Create("Fill")->AddComponent<RectTransform>();
  Slider* slider = object->AddComponent<Slider>();
  slider->SetFillRect(fill);
  int notified = 0;
  slider->onValueChanged.AddListener([&](float) { ++notified; });
  slider->SetMaxValue(10);
  slider->SetValue(5);
  // The fill's right anchor is the normalized value, 5 / 10.
  EXPECT_EQ(fill->anchorMax(), Vector2(0.5f, 1));
  slider->SetValue(12);
  EXPECT_EQ(slider->value(), 10);
  slider->SetMaxValue(4);  // the value follows the new end, with notice
  EXPECT_EQ(slider->value(), 4);
  // The three notices come from 5, from 12 cut to 10, and from the new maximum pulling 10 down to
  // 4. Raising the maximum to 10 at the start left the value alone and gave none.
  EXPECT_EQ(notified, 3);
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(notified, 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  slider->SetWholeNumbers(true);
  // Rounds to the nearest whole number; cutting off the fraction would give 2.
  slider->SetValue(2.6f);
  EXPECT_EQ(slider->value(), 3);
}

}  // namespace
}  // namespace engine
