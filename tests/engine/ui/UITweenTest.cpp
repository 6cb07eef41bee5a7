/*
 * Puts each UI tween shortcut in a table through the same two checks: it reaches its exact end
 * value and completes once, and it stops without a callback when its target is destroyed. The
 * table rows hold functions instead of objects, because each test makes its own panel and hands it
 * to them. A separate test covers a shortcut given a null target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace engine {
namespace {

// A panel under a canvas: a rectangle with a canvas group and an image.
struct Panel {
  RectTransform* rect;
  CanvasGroup* group;
  Image* image;
};

// One UI shortcut: how it starts on a panel, the component it targets, and whether the
// panel holds its end value.
struct UITweenCase {
  const char* name;
  std::function<Tween*(Panel&)> start;
  // Lets a test destroy the very component the tween runs on.
  std::function<Component*(Panel&)> target;
  std::function<bool(Panel&)> atEnd;
};

// End values differ from what MakePanel sets, so a tween that did nothing would fail. They are
// compared exactly, and FadeGraphic must also leave red, green and blue as they were.
const UITweenCase kCases[] = {
    {"FadeGroup", [](Panel& p) { return UITweens::FadeGroup(p.group, 0.25f, 1); },
     [](Panel& p) -> Component* { return p.group; },
     [](Panel& p) { return p.group->alpha() == 0.25f; }},
    {"FadeGraphic", [](Panel& p) { return UITweens::FadeGraphic(p.image, 0.1f, 1); },
     [](Panel& p) -> Component* { return p.image; },
     [](Panel& p) { return p.image->color() == Color(0.2f, 0.4f, 0.6f, 0.1f); }},
    {"AnchorPos", [](Panel& p) { return UITweens::AnchorPos(p.rect, Vector2(-30, 17.5f), 1); },
     [](Panel& p) -> Component* { return p.rect; },
     [](Panel& p) { return p.rect->anchoredPosition() == Vector2(-30, 17.5f); }},
    {"SizeDelta", [](Panel& p) { return UITweens::SizeDelta(p.rect, Vector2(333, 0.5f), 1); },
     [](Panel& p) -> Component* { return p.rect; },
     [](Panel& p) {
       // Resizing must not move the panel, so the position MakePanel gave it is checked too.
       return p.rect->sizeDelta() == Vector2(333, 0.5f) &&
              p.rect->anchoredPosition() == Vector2(10, 20);
     }},
};

// A world stepping a quarter second a frame: one-second tweens take four frames.
class UITweenTest : public ::testing::TestWithParam<UITweenCase> {
 protected:
  Panel MakePanel() {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* object = world.CreateObject("Panel");
    object->transform()->SetParent(canvas->transform(), false);
    // Braces evaluate from left to right, so the rectangle is added before the group and the
    // image.
    Panel panel{object->AddComponent<RectTransform>(), object->AddComponent<CanvasGroup>(),
                object->AddComponent<Image>()};
    panel.rect->SetAnchoredPosition(Vector2(10, 20));
    panel.image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    return panel;
  }

  World world{std::make_unique<FixedClock>(0.25)};
};

TEST_P(UITweenTest, ReachesItsEndValueExactlyAndCompletesOnce) {
  Panel panel = MakePanel();
  int completes = 0;
  TweenHandle tween = GetParam().start(panel)->OnComplete([&] { ++completes; });
  world.Step();
  EXPECT_FALSE(GetParam().atEnd(panel)) << "it should take the whole second";
  // Three more quarters make the full second, after which the handle tests false.
  world.StepFrames(3);
  EXPECT_TRUE(GetParam().atEnd(panel));
  EXPECT_FALSE(tween);
  // Runs on past the end, where a second completion would be counted.
  world.StepFrames(2);
  EXPECT_EQ(completes, 1);
}

TEST_P(UITweenTest, DiesSilentlyWithItsTarget) {
  Panel panel = MakePanel();
  int calls = 0;
  TweenHandle tween = GetParam()
                          .start(panel)
                          ->OnUpdate([&] { ++calls; })
                          ->OnComplete([&] { ++calls; })
                          ->OnKill([&] { ++calls; });
  // Removes only the component; its object stays. One counter serves all three callbacks, so 0
  // means that not even OnKill ran in the 1.5 seconds that follow.
  world.DestroyImmediate(GetParam().target(panel));
  world.StepFrames(6);
  EXPECT_FALSE(tween);
  EXPECT_EQ(calls, 0);
}

TEST(UITweenWithoutTarget, IsLoggedAndDropped) {
  World world;
  // The message is expected, so it is kept off stderr until the end of the test and read from the
  // capture.
  Debug::SetStderr(false);
  LogCapture log;
  TweenHandle tween = UITweens::FadeGroup(nullptr, 0, 1);
  world.StepFrames(2);
  EXPECT_FALSE(tween);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"UITweens.FadeGroup: no target given"}));
  Debug::SetStderr(true);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shortcuts, UITweenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
