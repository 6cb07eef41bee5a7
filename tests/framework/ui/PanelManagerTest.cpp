#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/PanelManager.h"

namespace Vandrel::Testing {
namespace {

using Managers::Menu::PanelManager;

// A bare panel with a canvas group; fades take 0.5 s of real time.
class PanelManagerTest : public ::testing::Test {
 protected:
  PanelManagerTest() {
    engine::GameObject* object = world.CreateObject("Panel");
    group = object->AddComponent<engine::CanvasGroup>();
    panel = object->AddComponent<PanelManager>();
    panel->appearTime = 0.5f;
    panel->disappearTime = 0.5f;
    panel->Initialize();
    world.Step(0.125);  // a frame has run: the frame's real time is 0.125 s
  }
  void Set(float alpha, bool flags, bool active) {
    group->SetAlpha(alpha);
    group->SetInteractable(flags);
    group->SetBlocksRaycasts(flags);
    panel->gameObject()->SetActive(active);
  }
  bool Flags() const { return group->interactable() && group->blocksRaycasts(); }
  bool Active() const { return panel->gameObject()->activeSelf(); }
  // Frames of `dt` until the panel has settled; returns how many it took.
  int FramesUntil(bool shown, double dt) {
    int frames = 0;
    while (frames < 1000 && (shown ? !(Flags() && group->alpha() == 1) : Active())) {
      world.Step(dt);
      ++frames;
    }
    return frames;
  }

  engine::World world;
  engine::CanvasGroup* group = nullptr;
  PanelManager* panel = nullptr;
};

struct InstantCase {
  const char* what;
  float alpha;
  bool active;
  bool appear;  // Appear, or Disappear
  float alphaAfter;
  bool activeAfter;
  bool flagsAfter;
};

TEST_F(PanelManagerTest, SettlesInsideTheCallWhenThereIsNothingToFade) {
  const InstantCase cases[] = {
      {"appear at alpha 1 turns interactive at once", 1.0f, false, true, 1.0f, true, true},
      {"disappear on an inactive panel does nothing", 0.6f, false, false, 0.6f, false, true},
      {"disappear at alpha 0 switches off at once", 0.0f, true, false, 0.0f, false, false},
  };
  for (const InstantCase& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.alpha, !c.appear, c.active);
    c.appear ? panel->Appear(nullptr) : panel->Disappear();
    EXPECT_FLOAT_EQ(group->alpha(), c.alphaAfter);
    EXPECT_EQ(Active(), c.activeAfter);
    EXPECT_EQ(Flags(), c.flagsAfter);
  }
}

TEST_F(PanelManagerTest, FadesInFromTheCurrentAlphaTakingPressesFromTheStart) {
  Set(0.5f, false, false);
  panel->Appear(nullptr);  // the first step runs inside the call, with the last frame's time
  EXPECT_TRUE(Active());
  EXPECT_TRUE(Flags());  // a press during the fade lands on the panel
  EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
  world.Step(0.125);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(Flags());
}

TEST_F(PanelManagerTest, FadesOutStayingInteractiveThenSwitchesOff) {
  Set(1.0f, true, true);
  panel->Disappear();
  EXPECT_EQ(FramesUntil(false, 0.125), 4);  // three more steps down to 0, then the switch-off
  EXPECT_FALSE(Flags());
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(PanelManagerTest, AppearDuringAFadeOutRisesFromWhereItWasAndNeverSwitchesOff) {
  Set(1.0f, true, true);
  panel->Disappear();
  world.Step(0.125);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  panel->Appear(nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
  for (int i = 0; i < 10; ++i) {
    world.Step(0.125);
    EXPECT_TRUE(Active());
    EXPECT_GE(group->alpha(), 0.75f);
  }
  EXPECT_TRUE(Flags());
}

TEST_F(PanelManagerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  world.Step(0.0625);
  Set(0.0f, false, false);
  panel->Appear(nullptr);
  // 0.5 s in steps of 0.0625 s, the first inside the call.
  EXPECT_EQ(FramesUntil(true, 0.0625), 7);
  panel->Disappear();
  EXPECT_EQ(FramesUntil(false, 0.0625), 8);
}

TEST_F(PanelManagerTest, AFadeTimeOfZeroOrLessIsInstant) {
  for (float time : {0.0f, -1.0f}) {
    panel->appearTime = time;
    panel->disappearTime = time;
    Set(0.0f, false, false);
    panel->Appear(nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    world.Step(0.125);
    EXPECT_TRUE(Flags());
    panel->Disappear();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    world.Step(0.125);
    EXPECT_FALSE(Active());
  }
}

}  // namespace
}  // namespace Vandrel::Testing
