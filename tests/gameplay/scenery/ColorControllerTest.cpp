#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "gameplay/scenery/ColorController.h"
#include "gameplay/scenery/ColorPalette.h"

namespace Gameplay::Testing {
namespace {

// Entry i of a test palette: every colour's red channel is i / 10, so an entry is known by
// its colours wherever the shuffle put it.
ColorBP Entry(int i) {
  const float id = static_cast<float>(i) / 10.0f;
  return ColorBP{engine::Color(id, 0.1f, 0.1f), engine::Color(id, 0.5f, 0.9f),
                 engine::Color(id, 0.9f, 0.5f)};
}

int IdOf(const engine::Color& color) {
  return static_cast<int>(color.r * 10.0f + 0.5f);
}

class ColorFixture : public ::testing::Test {
 protected:
  ColorFixture() {
    engine::Debug::SetStderr(false);
    engine::Random::InitState(7);
  }
  ~ColorFixture() override {
    engine::Time::SetTimeScale(1);
    engine::Debug::SetStderr(true);
  }

  // A controller over a palette of `entries` entries, set up by its creation.
  ColorController* Make(int entries, float speed = 0.5f, float delta = 0.0f) {
    for (int i = 0; i < entries; ++i) palette.colors.push_back(Entry(i));
    engine::GameObject* object = world.CreateObject("Background");
    object->SetActive(false);
    ColorController* controller = object->AddComponent<ColorController>();
    controller->colorPalette = &palette;
    controller->backgroundMat = material;
    controller->bgTransitionSpeed = speed;
    controller->delta = delta;
    object->SetActive(true);
    return controller;
  }

  void StepFor(double seconds, double dt = 1.0 / 60.0) {
    for (double done = 0; done < seconds - 1e-9; done += dt) world.Step(dt);
  }

  // The entry the background is moving toward, by its position in the working palette.
  static int TargetSlot(const ColorController& c) {
    for (int i = 0; i < static_cast<int>(c.colors.size()); ++i) {
      if (c.colors[i].BottomColor == c.bottomBGTo && c.colors[i].TopColor == c.topBGTo) return i;
    }
    return -1;
  }

  engine::World world;
  ColorPalette palette;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Gradient");
};

class ShuffleTest : public ColorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ShuffleTest, EveryEntryLeavesItsPlaceAndNoneIsLostOrRepeated) {
  const int n = GetParam();
  for (std::uint32_t seed = 1; seed <= 25; ++seed) {
    engine::Random::InitState(seed);
    ColorController controller;
    for (int i = 0; i < n; ++i) controller.colors.push_back(Entry(i));
    controller.Shuffle();
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
      const int id = IdOf(controller.colors[i].TopColor);
      if (n > 1) {
        EXPECT_NE(id, i) << "seed " << seed;
      }
      seen.insert(id);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), n);
  }
}

INSTANTIATE_TEST_SUITE_P(PaletteSizes, ShuffleTest, ::testing::Values(1, 2, 3, 5, 8));

TEST_F(ColorFixture, TheBackgroundStartsOnEntryZeroAndThenVisitsEveryEntryInTurn) {
  ColorController* c = Make(4);
  EXPECT_EQ(c->bgTopColor, c->colors[0].TopColor);
  EXPECT_EQ(c->bgBottomColor, c->colors[0].BottomColor);
  EXPECT_EQ(TargetSlot(*c), 1);
  // The first step targets entry 1 again (its index was set back), then on round the cycle.
  std::vector<int> targets;
  for (int step = 0; step < 6; ++step) {
    c->nextColor();
    targets.push_back(TargetSlot(*c));
  }
  EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  // The working palette is a private copy: the asset keeps its order.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(IdOf(palette.colors[i].TopColor), i);
}

TEST_F(ColorFixture, TheTargetMovesOnEveryFiveSecondsOfGameTimeAndWaitsWhilePaused) {
  ColorController* c = Make(4, 0.05f);
  StepFor(9.9);
  EXPECT_EQ(TargetSlot(*c), 1);
  StepFor(0.2);
  EXPECT_EQ(TargetSlot(*c), 2);
  EXPECT_EQ(material->GetColor("_TopColor"), c->bgTopColor);
  EXPECT_EQ(material->GetColor("_BottomColor"), c->bgBottomColor);

  engine::Time::SetTimeScale(0);
  const engine::Color shown = c->bgBottomColor;
  StepFor(12.0);
  EXPECT_EQ(TargetSlot(*c), 2);
  EXPECT_EQ(c->bgBottomColor, shown);
  engine::Time::SetTimeScale(1);
  StepFor(5.0);
  EXPECT_EQ(TargetSlot(*c), 3);
}

TEST_F(ColorFixture, ABottomColourThatHasArrivedMovesTheTargetOnAtOnce) {
  // A speed high enough that the shown colours reach their target in every frame.
  ColorController* c = Make(5, 1000.0f);
  world.Step(1.0 / 60.0);  // arrives at entry 1; the step back to it keeps it the target
  world.Step(1.0 / 60.0);  // arrives again; now entry 2
  world.Step(1.0 / 60.0);  // entry 2 reached; entry 3 targeted
  EXPECT_EQ(IdOf(c->bgBottomColor), IdOf(c->colors[2].BottomColor));
  EXPECT_EQ(TargetSlot(*c), 3);
  EXPECT_EQ(material->GetColor("_BottomColor"), c->colors[2].BottomColor);
}

TEST_F(ColorFixture, OneEntryKeepsTheBackgroundOnItAndAnEmptyPaletteIsReportedNotRun) {
  ColorController* one = Make(1, 2.0f);
  StepFor(11.0);
  EXPECT_EQ(one->bgTopColor, Entry(0).TopColor);
  EXPECT_EQ(one->bgBottomColor, Entry(0).BottomColor);

  engine::LogCapture log;
  palette.colors.clear();
  engine::GameObject* object = world.CreateObject("Empty");
  object->SetActive(false);
  ColorController* empty = object->AddComponent<ColorController>();
  empty->colorPalette = &palette;
  object->SetActive(true);
  StepFor(6.0);
  EXPECT_TRUE(log.Contains("the colour palette has no entry"));
  EXPECT_EQ(empty->BlockColor(), engine::Color());
}

TEST_F(ColorFixture, EachReadOfTheBlockColourAdvancesItsBlendAndTheBackgroundsWithIt) {
  ColorController* c = Make(3, 0.5f, 0.5f);
  const engine::Color b0 = c->colors[0].blockColor, b1 = c->colors[1].blockColor;
  const engine::Color b2 = c->colors[2].blockColor;
  EXPECT_EQ(c->BlockColor(), b0);  // time -0.5 -> 0
  EXPECT_EQ(c->BlockColor(), engine::Color::Lerp(b0, b1, 0.5f));
  EXPECT_EQ(c->BlockColor(), b1);  // time 1: not yet past the end
  EXPECT_EQ(c->BlockColor(), b1);  // past the end: time 0 on the next pair, 1 -> 2
  EXPECT_EQ(c->BlockColor(), engine::Color::Lerp(b1, b2, 0.5f));
  // The background targets follow the same blend, now from entry 1 toward entry 2.
  EXPECT_EQ(c->topBGTo, engine::Color::Lerp(c->colors[1].TopColor, c->colors[2].TopColor, 0.5f));
}

}  // namespace
}  // namespace Gameplay::Testing
