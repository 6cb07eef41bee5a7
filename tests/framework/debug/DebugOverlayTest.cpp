/*
 * Tests the on-screen debug display at three levels: the canvas that draws named texts, bars and
 * toggles, the frame counter, and the overlay that fills a canvas with game values. Canvas
 * elements are found again by name, so drawing the same name twice updates one element instead of
 * adding another. The overlay makes its canvas only in debug mode, which must be set before the
 * world steps. Debug mode, the counts provider, the time scale and the screen size are set through
 * static calls, so tests that change the first three put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTypes.h"
#include "framework/debug/DebugOverlay.h"
#include "framework/debug/FPSText.h"
#include "framework/debug/KTDebuggerCanvas.h"

namespace Vandrel::Utility::Debugger {
namespace {

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kBlue(0, 0, 1, 1);

// An overlay on a 1000 x 500 pixel canvas whose bars come from the game's bar template.
class KTDebuggerCanvasTest : public ::testing::Test {
 protected:
  KTDebuggerCanvasTest() {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    // The corner positions checked below are worked out from this size.
    engine::Screen::SetResolution(1000, 500);
    engine::GameObject* root = world.CreateObject("Overlay");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    overlay = root->AddComponent<KTDebuggerCanvas>();
    overlay->progressPrefab =
        engine::Assets::Load<engine::Prefab>("templates/ui/DebugProgress.template.json");
  }

  engine::RectTransform* RectOf(engine::Component* element) {
    return element->GetComponent<engine::RectTransform>();
  }

  engine::World world;
  KTDebuggerCanvas* overlay = nullptr;
};

TEST_F(KTDebuggerCanvasTest, DrawingATextAgainUpdatesItsContentButNotItsPlace) {
  overlay->DrawText("Score", {10, 20, 200, 30}, Anchors::TopLeft, "1", kRed, 14,
                    engine::FontStyle::Normal);
  // The second call differs in each argument except the name. Content, colour, size and style
  // follow it, while the rectangle and anchor stay as the first call set them.
  overlay->DrawText("Score", {300, 300, 50, 50}, Anchors::Middle, "2", kBlue, 30,
                    engine::FontStyle::Bold);
  ASSERT_EQ(overlay->texts.size(), 1u);
  engine::Text* label = overlay->texts.front().get();
  EXPECT_EQ(label->gameObject()->name(), "Score");
  EXPECT_EQ(label->transform()->parent(), overlay->transform());
  EXPECT_EQ(label->text(), "2");
  EXPECT_EQ(label->color(), kBlue);
  EXPECT_EQ(label->fontSize(), 30);
  EXPECT_EQ(label->fontStyle(), engine::FontStyle::Bold);
  EXPECT_EQ(RectOf(label)->anchoredPosition(), engine::Vector2(10, 20));
  EXPECT_EQ(RectOf(label)->sizeDelta(), engine::Vector2(200, 30));
  // TopLeft is (0, 1) because y grows upwards; Middle from the second call would have given (0.5,
  // 0.5).
  EXPECT_EQ(RectOf(label)->anchorMin(), engine::Vector2(0, 1));
}

TEST_F(KTDebuggerCanvasTest, EachAnchorPutsCornersAndPivotOnItsPoint) {
  struct Case {
    Anchors anchor;
    engine::Vector2 point;
  };
  const Case cases[] = {{Anchors::TopLeft, {0, 1}},      {Anchors::TopMid, {0.5f, 1}},
                        {Anchors::TopRight, {1, 1}},     {Anchors::MidLeft, {0, 0.5f}},
                        {Anchors::Middle, {0.5f, 0.5f}}, {Anchors::MidRight, {1, 0.5f}},
                        {Anchors::BottomLeft, {0, 0}},   {Anchors::BottomMid, {0.5f, 0}},
                        {Anchors::BottomRight, {1, 0}},  {static_cast<Anchors>(42), {0, 0}}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Label" + std::to_string(n++);
    overlay->DrawText(name, {0, 0, 10, 10}, c.anchor, name, kRed, 14, engine::FontStyle::Normal);
    // Each name is new, so the element just drawn is the last in the list.
    engine::RectTransform* rect = RectOf(overlay->texts.back().get());
    EXPECT_EQ(rect->anchorMin(), c.point) << name;
    EXPECT_EQ(rect->anchorMax(), c.point) << name;
    EXPECT_EQ(rect->pivot(), c.point) << name;
  }
}

TEST_F(KTDebuggerCanvasTest, ABottomRightElementMovedRightLeavesTheScreen) {
  overlay->DrawText("Off", {150, 0, 100, 20}, Anchors::BottomRight, "x", kRed, 14,
                    engine::FontStyle::Normal);
  // The corners are read after a step, once the canvas has been through a frame.
  world.Step();
  engine::Vector3 corners[4];
  RectOf(overlay->texts.front().get())->GetWorldCorners(corners);
  // The pivot is the element's right edge, 150 past the screen's right at 1000 + 150 = 1150;
  // taking off the width of 100 gives 1050.
  EXPECT_FLOAT_EQ(corners[0].x, 1050) << "its left edge is 50 px past the screen's right";
  EXPECT_FLOAT_EQ(corners[0].y, 0);
}

TEST_F(KTDebuggerCanvasTest, AProgressBarIsFilledAndTitledAndItsTitleCanBeHidden) {
  overlay->DrawProgress("Load", {0, 0, 300, 40}, Anchors::TopLeft, 5, 10, true);
  ASSERT_EQ(overlay->progressBars.size(), 1u);
  KTDebuggerProgress* bar = overlay->progressBars.front().get();
  EXPECT_EQ(bar->gameObject()->name(), "Load");
  EXPECT_EQ(bar->transform()->parent(), overlay->transform());
  // 5 of 10 fills half the bar.
  EXPECT_FLOAT_EQ(bar->slider->normalizedValue(), 0.5f);
  EXPECT_EQ(bar->title->text(), "Load :");
  EXPECT_TRUE(bar->title->gameObject()->activeSelf());

  overlay->DrawProgress("Load", {0, 0, 300, 40}, Anchors::TopLeft, 20, 10, false);
  ASSERT_EQ(overlay->progressBars.size(), 1u);
  // 20 is above the maximum of 10 and is held there, so the bar is full rather than overfull.
  EXPECT_FLOAT_EQ(bar->slider->value(), 10) << "the value is limited by the new maximum";
  EXPECT_FALSE(bar->title->gameObject()->activeSelf());
  // Hiding the title switches its object off but leaves its text in place.
  EXPECT_EQ(bar->title->text(), "Load :");
}

TEST_F(KTDebuggerCanvasTest, ToggleShowsItsStateAndLabel) {
  overlay->DrawToggle("Sound", {0, 0, 160, 20}, Anchors::TopLeft, false, "Sound on");
  // The same name again changes the existing toggle from off to on, so the list still holds one.
  overlay->DrawToggle("Sound", {0, 0, 160, 20}, Anchors::TopLeft, true, "Sound on");
  ASSERT_EQ(overlay->toggles.size(), 1u);
  EXPECT_TRUE(overlay->toggles.front()->isOn());
  EXPECT_EQ(overlay->toggles.front()->GetComponentInChildren<engine::Text>()->text(), "Sound on");
}

TEST_F(KTDebuggerCanvasTest, RemovingDestroysTheElementAndAnUnknownNameIsLogged) {
  overlay->DrawText("Score", {0, 0, 10, 10}, Anchors::TopLeft, "1", kRed, 14,
                    engine::FontStyle::Normal);
  overlay->DrawProgress("Load", {0, 0, 10, 10}, Anchors::TopLeft, 1, 2, true);
  // Capturing starts after the drawing, so only the removals can add lines.
  engine::LogCapture log;
  overlay->RemoveText("Score");
  overlay->RemoveProgress("Load");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(overlay->texts.empty());
  EXPECT_TRUE(overlay->progressBars.empty());
  // The lists are emptied at once, but the child objects are counted only after a step, when their
  // destruction has taken effect.
  world.Step();
  EXPECT_EQ(overlay->transform()->childCount(), 0);

  overlay->RemoveText("Score");
  overlay->RemoveProgress("Never");
  // The messages are compared character for character, so this text has to match the log calls
  // exactly.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"'Score' text not founded!",
                                                   "'Never' progress not founded!"}));
}

// The settled value lies slightly above the true rate and the shown count is a whole number above
// it: 60 frames a second shows 61, and 59.5 shows 60.
TEST(FPSTextTest, ASteadyFrameTimeSettlesJustAboveItsRate) {
  struct Case {
    float frameTime;
    float shown;
  };
  for (Case c : {Case{1 / 60.0f, 61}, Case{1 / 30.0f, 31}, Case{1 / 59.5f, 60}}) {
    FPSText fps;
    float shown = 0;
    // Only the last result is kept; the long run lets the count settle from its starting value.
    for (int frame = 0; frame < 1000; ++frame) shown = fps.Step(c.frameTime);
    EXPECT_EQ(shown, c.shown) << "at " << 1 / c.frameTime << " frames a second";
  }
}

// A rate is one over the frame time, which has no finite value for a frame of 0 s, so 0 is shown.
TEST(FPSTextTest, NoTimeAtAllShowsNoCountInsteadOfAnEndlessOne) {
  FPSText fps;
  EXPECT_EQ(fps.Step(0), 0);
}

// The program's overlay, with and without --debug.
class DebugOverlayTest : public ::testing::Test {
 protected:
  DebugOverlayTest() {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    engine::Screen::SetResolution(1000, 500);
  }
  // Both settings outlive the world, and would otherwise reach tests that expect no debug mode or
  // no reported counts.
  ~DebugOverlayTest() override {
    engine::DebugMode::Set(false);
    DebugOverlay::SetCountsProvider({});
  }

  DebugOverlay* Make() { return world.CreateObject("Debug")->AddComponent<DebugOverlay>(); }
  // Gives the text of the first element with that name, or "(none)" when there is none, so a
  // missing value fails with a readable message. The canvas must exist already: call it only after
  // a step in debug mode.
  std::string Shown(DebugOverlay* overlay, const std::string& name) {
    for (const auto& text : overlay->canvas()->texts) {
      if (text && text->gameObject()->name() == name) return text->text();
    }
    return "(none)";
  }

  engine::World world;
};

TEST_F(DebugOverlayTest, WithoutDebugModeNothingIsMade) {
  DebugOverlay* overlay = Make();
  world.StepFrames(2);
  EXPECT_EQ(overlay->canvas(), nullptr);
  EXPECT_EQ(overlay->transform()->childCount(), 0);
}

TEST_F(DebugOverlayTest, ShowsTheFrameRateAndTheGameValuesTheGameplayReports) {
  engine::DebugMode::Set(true);
  DebugOverlay* overlay = Make();
  world.StepFrames(30);
  ASSERT_NE(overlay->canvas(), nullptr);
  EXPECT_NE(Shown(overlay, "FPS"), "0");
  EXPECT_EQ(Shown(overlay, "Balance"), "Balance 0");
  EXPECT_EQ(Shown(overlay, "CarsWaiting"), "Cars waiting 0") << "0 until the gameplay reports";
  // The provider is asked again as the world steps, so the new counts show after one more frame: 6
  // cars waiting and 2 ferries sailing.
  DebugOverlay::SetCountsProvider([] { return DebugGameCounts{6, 2}; });
  world.Step();
  EXPECT_EQ(Shown(overlay, "CarsWaiting"), "Cars waiting 6");
  EXPECT_EQ(Shown(overlay, "FerriesSailing"), "Ferries sailing 2");
  // Finding the prefix at position 0 checks only how the text starts and leaves the level's number
  // open.
  EXPECT_EQ(Shown(overlay, "Level").rfind("Level ", 0), 0u);
}

TEST_F(DebugOverlayTest, TapsOnItsValuesGoToTheGameUnderThem) {
  engine::DebugMode::Set(true);
  engine::GameObject* hud = world.CreateObject("HUD");
  hud->AddComponent<engine::RectTransform>();
  hud->AddComponent<engine::Canvas>();
  engine::GameObject* settings = world.CreateObject("SettingsButton");
  settings->transform()->SetParent(hud->transform(), false);
  // Twice the screen's 1000 x 500 in each direction, so the button lies under the places where the
  // values are drawn.
  settings->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(2000, 1000));
  settings->AddComponent<engine::Image>();
  int clicks = 0;
  settings->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  DebugOverlay* overlay = Make();
  world.StepFrames(2);
  for (const char* name : {"FPS", "Level", "CarsWaiting"}) {
    SCOPED_TRACE(name);
    engine::Text* value = nullptr;
    for (const auto& text : overlay->canvas()->texts)
      if (text->gameObject()->name() == name) value = text.get();
    // A misspelt or removed name stops here, before the null pointer would be used below.
    ASSERT_NE(value, nullptr);
    engine::Vector2 centre;
    ASSERT_TRUE(engine::CanvasSystem::ScreenCentre(*value->rectTransform(), centre));
    // Taken anew for each value, so one lost tap fails for its own name and does not upset the
    // next check.
    const int before = clicks;
    engine::Input::QueuePointerDown(centre);
    // Press and release go into separate frames, as in a real tap; the click is counted after the
    // release.
    world.Step();
    engine::Input::QueuePointerUp(centre);
    world.Step();
    EXPECT_EQ(clicks, before + 1);
  }
}

TEST_F(DebugOverlayTest, TheFrameRateIsTheRealOneWhileTheGameIsPaused) {
  engine::DebugMode::Set(true);
  DebugOverlay* overlay = Make();
  // At scale 0 the game's own time stands still. A counter fed with that time would get 0 s a
  // frame and show 0.
  engine::Time::SetTimeScale(0);
  world.StepFrames(300);  // steady frames of 1/60 s
  // Restored before the check, since the scale is global. The expected 61 is what a steady 1/60 s
  // gives in the counter's own test.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(Shown(overlay, "FPS"), "61");
}

}  // namespace
}  // namespace Vandrel::Utility::Debugger
