/*
 * Checks the reward effects that pay out currency: a growing text label, an icon flying to the
 * counter, and a pickup that jumps, waits and then turns into one of the other two. The effects
 * use pooled objects and credit the wallet through CurrencyEarned, which the fixture records with
 * its game time. The central rule is that each effect credits exactly once, at a fixed moment,
 * even if it is taken back early or has no counter to go to. Time advances in exact binary steps,
 * so credit times can be compared without tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PoolFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventRunner.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/ui/CurrencyDropElementController.h"
#include "framework/ui/CurrencyDropText.h"

namespace Vandrel::Testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using Managers::CurrencyCounterTarget;
using Managers::CurrencyDropElementController;
using Managers::CurrencyDropText;

// One CurrencyEarned as the HUD would see it.
struct Credit {
  double time;
  int currencyId;
  int amount;
  bool iconShown;  // some flying icon was still active under the counter
};

// The game's pools (content/data/Pooling.asset.json), a main camera, and a HUD counter of
// currency 0 with its icon and fly target; every credit is noted with the game time.
class CurrencyDropTest : public PoolFixture {
 protected:
  static constexpr double kFrame = 1.0 / 64;  // exact in binary, so times land on frames

  CurrencyDropTest() : PoolFixture(FERRYPORT_CONTENT_DIR) {
    // The pool list is assigned before Start is called further down, so the pools are built from
    // the game's own data.
    pools->poolingData =
        engine::Assets::Load<Managers::Pool::ScriptablePooling>("data/Pooling.asset.json");
    effects = hub->gameObject()->AddComponent<Managers::CurrencyDropManager>();
    hub->currencyDropManager = effects;
    // Labels are placed at the screen position of a world point, so the effects need a main
    // camera.
    GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(Vector3(0, 10, -10));
    eye->transform()->LookAt(Vector3::zero());
    camera = eye->AddComponent<engine::Camera>();
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    counter = world.CreateObject("CurrencyUI");
    counter->transform()->SetParent(canvas->transform());
    counter->transform()->SetPosition(Vector3(700, 550, 0));
    icon = counter->AddComponent<engine::Image>();
    icon->SetSprite(engine::Assets::LoadResource<engine::Sprite>("effects/sprites/Coin.png"));
    target = world.CreateObject("FlyTarget");
    target->transform()->SetParent(counter->transform(), false);
    target->transform()->SetLocalPosition(Vector3(-40, 0, 0));
    // Ids other than 0 get an empty target, which stands for a currency with no counter on the
    // HUD.
    effects->counterLookup = [this](int id) {
      if (id != 0) return CurrencyCounterTarget{};
      return CurrencyCounterTarget{counter->transform(), icon, target->transform()};
    };
    Start();
    bus().Register(EventTypes::CurrencyEarned,
                   Managers::Events::EventHandler::Keyed(
                       this, 0, [this](const engine::EventArgsPtr& args) { Note(args); }),
                   false);
  }

  void Note(const engine::EventArgsPtr& args) {
    auto* earned = static_cast<Managers::Events::CurrencyArgs*>(args.get());
    bool shown = false;
    for (engine::Transform* child : counter->transform()->children()) {
      // The fly target is a permanent child of the counter and must not count as a flying icon.
      shown = shown || (child->gameObject()->activeInHierarchy() &&
                        child->GetComponent<engine::Image>() && child != target->transform());
    }
    credits.push_back(
        {engine::Time::timeAsDouble(), earned->currencyId, earned->changeAmount, shown});
  }
  // Steps frames of 1/64 s until game time reaches `seconds`.
  void StepTo(double seconds) {
    while (engine::Time::timeAsDouble() < seconds - 1e-9) world.Step(kFrame);
  }
  // The active object of a pool's kind under the counter or the pool parent (nullptr if none).
  template <class T>
  T* Shown() {
    for (T* found : world.FindObjectsOfType<T>()) return found;
    return nullptr;
  }
  int balance() const { return wallet->currencies[0].currencyAmount; }

  Managers::CurrencyDropManager* effects = nullptr;
  engine::Camera* camera = nullptr;
  GameObject* counter = nullptr;
  GameObject* target = nullptr;
  engine::Image* icon = nullptr;
  std::vector<Credit> credits;
};

TEST_F(CurrencyDropTest, RewardTextGrowsCreditsOnceAtHalfASecondAndIsGoneAtPointNine) {
  const Vector3 car(2, 0, 3);
  effects->CurrencyText(car, 10, 0, 1.2f);
  CurrencyDropText* label = Shown<CurrencyDropText>();
  ASSERT_NE(label, nullptr);
  engine::Transform* placed = label->transform();
  EXPECT_EQ(label->TargetText->text(), "+10");
  EXPECT_EQ(placed->parent(), counter->transform());
  EXPECT_LT(Vector3::Distance(placed->position(), camera->WorldToScreenPoint(car)), 1e-3f);
  EXPECT_EQ(placed->localScale(), Vector3::zero());
  float largest = 0;
  // Stops one frame short of 0.5 s, so the next single step must be the one that credits. The
  // largest scale is tracked on the way because the overshoot is over by the end.
  while (engine::Time::timeAsDouble() < 0.5 - kFrame - 1e-9) {
    world.Step(kFrame);
    largest = std::max(largest, placed->localScale().x);
  }
  EXPECT_TRUE(credits.empty());
  EXPECT_GT(largest, 1.2f);  // the out-back ease overshoots
  world.Step(kFrame);
  ASSERT_EQ(credits.size(), 1u);
  EXPECT_DOUBLE_EQ(credits[0].time, 0.5);
  EXPECT_EQ(balance(), 10);
  EXPECT_FLOAT_EQ(placed->localScale().x, 1.2f);
  StepTo(0.59);
  EXPECT_FLOAT_EQ(placed->localScale().x, 1.2f);  // waits 0.1 s before it shrinks
  StepTo(0.75);
  EXPECT_GT(placed->localScale().x, 0.0f);
  EXPECT_LT(placed->localScale().x, 1.2f);
  // The label grows for 0.5 s, waits 0.1 s and shrinks for 0.3 s, so it ends at 0.9 s. This call
  // stops on frame 57 at 0.890625 s, just before the end, and the next one stops just after it.
  StepTo(0.89);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  StepTo(0.91);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(pools->QueuedCount(PoolID::CurrencyText), 10);
  // Runs well past the end to show that shrinking and returning to the pool do not credit a second
  // time.
  StepTo(2);
  EXPECT_EQ(credits.size(), 1u);
  EXPECT_EQ(balance(), 10);
}

TEST_F(CurrencyDropTest, RewardTextStandsStillWhileGameTimeIsStopped) {
  effects->CurrencyText(Vector3::zero(), 10, 0, 1.2f);
  engine::Transform* placed = Shown<CurrencyDropText>()->transform();
  StepTo(0.25);
  const Vector3 frozen = placed->localScale();
  engine::Time::SetTimeScale(0);
  // Frames are counted here because StepTo waits for game time, which does not move at time scale
  // 0, and would never return.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  EXPECT_EQ(placed->localScale(), frozen);
  EXPECT_TRUE(credits.empty());
  engine::Time::SetTimeScale(1);
  StepTo(0.5);
  ASSERT_EQ(credits.size(), 1u);
  // The stopped frames do not count: the credit still falls at 0.5 s of game time.
  EXPECT_DOUBLE_EQ(credits[0].time, 0.5);
}

TEST_F(CurrencyDropTest, TextsCreditInTheOrderOfTheCalls) {
  struct Case {
    const char* what;
    double gap;
  };
  for (const Case& c : {Case{"same frame", 0.0}, Case{"a quarter second apart", 0.25}}) {
    SCOPED_TRACE(c.what);
    credits.clear();
    const double start = engine::Time::timeAsDouble();
    effects->CurrencyText(Vector3::zero(), 10, 0, 1.2f);
    StepTo(start + c.gap);
    effects->CurrencyText(Vector3(1, 0, 0), 20, 0, 1.2f);
    // One second outlasts the second label's 0.9 s, so the next case starts with no label on
    // screen.
    StepTo(start + c.gap + 1);
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[0].amount, 10);
    EXPECT_EQ(credits[1].amount, 20);
    EXPECT_DOUBLE_EQ(credits[0].time - start, 0.5);
    EXPECT_DOUBLE_EQ(credits[1].time - start, 0.5 + c.gap);
  }
  // Both cases pay 10 + 20, which makes 60.
  EXPECT_EQ(balance(), 60);
}

TEST_F(CurrencyDropTest, FlyingIconReachesTheCounterAndGoesBeforeTheCredit) {
  effects->FlyCurrency(Vector3(1, 0, 1), 5, 0);
  GameObject* flying = nullptr;
  for (engine::Transform* child : counter->transform()->children()) {
    // Apart from the fly target, the flying icon is the only child of the counter at this point.
    if (child != target->transform()) flying = child->gameObject();
  }
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->GetComponent<engine::Image>()->sprite(), icon->sprite());
  StepTo(1 - kFrame);
  EXPECT_TRUE(credits.empty());
  StepTo(1);
  ASSERT_EQ(credits.size(), 1u);
  // The icon is already inactive when the event is raised, so a listener does not see it on top of
  // the updated counter.
  EXPECT_FALSE(credits[0].iconShown);
  EXPECT_EQ(credits[0].amount, 5);
  EXPECT_FALSE(flying->activeSelf());
  EXPECT_LT(
      Vector3::Distance(flying->transform()->localPosition(), target->transform()->localPosition()),
      1e-3f);
}

TEST_F(CurrencyDropTest, PickupsLandOnTheGroundNearTheirStartAndEndAsTheChosenEffect) {
  struct Case {
    bool flyCurrency;
    double
        creditAt;  // after the jump (0.5) and the wait (0.25): a label grows 0.5, an icon flies 1
  };
  const Vector3 start(3, 3, -2);
  for (const Case& c : {Case{false, 1.25}, Case{true, 1.75}}) {
    SCOPED_TRACE(c.flyCurrency);
    // The landing spot is random, so several fixed seeds try different spots while the test stays
    // repeatable.
    for (int seed = 0; seed < 8; ++seed) {
      engine::Random::InitState(seed);
      credits.clear();
      const double t0 = engine::Time::timeAsDouble();
      // The last argument is the length of the jump (0.5 s), and the 0.25 is the wait on the
      // ground.
      effects->CurrencyDropElement(::CurrencyDropElement::Coin, start, 1, 7, 0, c.flyCurrency,
                                   0.25f, 2, 0.5f);
      auto* pickup = Shown<CurrencyDropElementController>();
      ASSERT_NE(pickup, nullptr);
      // The element for Coin is at index 2, and the others share the same pooled object, so the
      // right one must be switched on for each use.
      EXPECT_FALSE(pickup->dropElements[0]->activeSelf());
      EXPECT_TRUE(pickup->dropElements[2]->activeSelf());
      StepTo(t0 + 0.5);
      const Vector3 landed = pickup->transform()->position();
      // The start is at height 3, yet the pickup must end on the ground at height 0.
      EXPECT_FLOAT_EQ(landed.y, 0);
      EXPECT_LE(std::fabs(landed.x - start.x), 1.5f);
      EXPECT_LE(std::fabs(landed.z - start.z), 1.5f);
      StepTo(t0 + 0.75);
      EXPECT_FALSE(pickup->gameObject()->activeSelf());
      if (!c.flyCurrency) {
        CurrencyDropText* label = Shown<CurrencyDropText>();
        ASSERT_NE(label, nullptr);
        // The label starts from where the pickup landed, not from where it was dropped.
        EXPECT_LT(
            Vector3::Distance(label->transform()->position(), camera->WorldToScreenPoint(landed)),
            1e-2f);
        EXPECT_EQ(label->TargetText->text(), "+7");
      }
      StepTo(t0 + c.creditAt - kFrame);
      EXPECT_TRUE(credits.empty());
      // The extra second lets a label finish shrinking before the next seed, and would also expose
      // a second credit.
      StepTo(t0 + c.creditAt + 1);
      ASSERT_EQ(credits.size(), 1u);
      EXPECT_DOUBLE_EQ(credits[0].time - t0, c.creditAt);
      EXPECT_EQ(credits[0].amount, 7);
    }
  }
}

// Taking an effect back must not lose the reward: what is still owed is credited at once, and the
// effect's own later credit must not follow.
TEST_F(CurrencyDropTest, AnEffectTakenBackEarlyCreditsOnceAtThatMoment) {
  struct Case {
    const char* what;
    std::function<void()> start;
    double reclaimAt;
  };
  // Each time falls inside the phase the case names. For the last one, the jump takes 0.25 s and
  // the wait 0.5 s, so 0.5 s is in the middle of the wait.
  const Case cases[] = {
      {"label while it grows", [this] { effects->CurrencyText(Vector3::zero(), 10, 0, 1.2f); },
       0.25},
      {"icon in flight", [this] { effects->FlyCurrency(Vector3::zero(), 10, 0); }, 0.5},
      {"pickup in its jump",
       [this] {
         effects->CurrencyDropElement(::CurrencyDropElement::Dollar, Vector3(0, 2, 0), 1, 10, 0,
                                      false, 0.5f, 1, 0.5f);
       },
       0.25},
      {"pickup in its wait",
       [this] {
         effects->CurrencyDropElement(::CurrencyDropElement::Diamond, Vector3(0, 2, 0), 1, 10, 0,
                                      true, 0.5f, 1, 0.25f);
       },
       0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    credits.clear();
    const double t0 = engine::Time::timeAsDouble();
    c.start();
    StepTo(t0 + c.reclaimAt);
    EXPECT_TRUE(credits.empty());
    // LevelFinish makes the pools take their objects back, and the credit must arrive during this
    // call, with no frame stepped.
    Managers::Events::EventRunner::LevelFinish();
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(counter->transform()->childCount(), 1);  // only the fly target is left
    // The next user of the same objects is not touched by the old effect's tweens.
    effects->CurrencyText(Vector3::zero(), 1, 0, 1);
    effects->FlyCurrency(Vector3::zero(), 1, 0);
    StepTo(t0 + c.reclaimAt + 3);
    // One early credit and two new ones. A tween left over from the old effect would add a fourth
    // or move the times: for the label taken back at 0.25 s, the new credits fall at 0.75 s and
    // 1.25 s.
    ASSERT_EQ(credits.size(), 3u);
    EXPECT_EQ(credits[0].amount, 10);
    EXPECT_DOUBLE_EQ(credits[1].time - t0, c.reclaimAt + 0.5);
    EXPECT_DOUBLE_EQ(credits[2].time - t0, c.reclaimAt + 1);
  }
  // Each of the four cases pays 10 + 1 + 1 = 12, which makes 48.
  EXPECT_EQ(balance(), 48);
}

TEST_F(CurrencyDropTest, AMissingCounterIsLoggedAndTheRewardStillArrives) {
  engine::LogCapture log;
  effects->CurrencyText(Vector3::zero(), 10, 4, 1);
  effects->FlyCurrency(Vector3::zero(), 3, 4);
  EXPECT_EQ(log.Count("the HUD shows no counter of currency 4"), 2);
  // The credits arrive in the opposite order to the calls: the icon's 3 at once, and the text's 10
  // only after its usual half second.
  ASSERT_EQ(credits.size(), 1u);  // the icon has nowhere to fly: credited at once
  EXPECT_EQ(credits[0].amount, 3);
  StepTo(0.5);
  ASSERT_EQ(credits.size(), 2u);
  EXPECT_EQ(credits[1].amount, 10);
  // The credit keeps the id it was asked for, even though no counter shows that currency.
  EXPECT_EQ(credits[1].currencyId, 4);
}

}  // namespace
}  // namespace Vandrel::Testing
