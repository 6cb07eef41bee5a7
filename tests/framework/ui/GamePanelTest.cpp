/*
 * Checks the HUD of a running game: currency counters, level texts, the zoom-out button with its
 * ferry hint, and the port panels. Tests raise events on the bus or call the HUD directly, step
 * frames with StepFor, and read texts, active flags, tweens and saved preferences. The game
 * manager is there for its started and ZoomInState flags, which a test sets by hand before the HUD
 * looks at them. Counting up follows game time, while the ferry hint's delay follows real time, so
 * some tests stop the time scale to tell them apart.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MenuFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/ui/ButtonFader.h"

namespace Vandrel::Testing {
namespace {

using Managers::Events::EventRunner;
using Managers::Menu::CurrencyUI;

// The HUD booted on a wallet of two currencies holding 40 coins and 7 gems.
class GamePanelTest : public MenuFixture {
 protected:
  // The signs and saved balances go in before Boot, so that the counters start out showing 40$ and
  // 7#.
  GamePanelTest() : MenuFixture(2) {
    engine::Debug::SetStderr(false);
    wallet->currencies[0].currencySign = "$";
    wallet->currencies[1].currencySign = "#";
    engine::PlayerPrefs::SetInt("Currency0", 40);
    engine::PlayerPrefs::SetInt("Currency1", 7);
    Boot();
    Note(EventTypes::ZoomOutMap, "ZoomOutMap");
    world.Step();
  }
  ~GamePanelTest() override { engine::Debug::SetStderr(true); }
  CurrencyUI* Counter(int i) const { return hud->currencyPanels[i].get(); }
  std::string Shown(int i) const { return Counter(i)->currencyAmountText->text(); }
  // The pulse list keeps growing during a test, so callers compare the count before and after an
  // action.
  int Pulses() const { return static_cast<int>(engine::Haptics::Current()->pulses().size()); }
};

TEST_F(GamePanelTest, MakesOneCounterPerCurrencyUnderTheParentInCurrencyOrder) {
  ASSERT_EQ(hud->currencyPanels.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Counter(i)->transform()->parent(), hud->currencyParent.get());
    EXPECT_EQ(hud->currencyParent->children()[i], Counter(i)->transform());
  }
  EXPECT_EQ(Shown(0), "40$");
  EXPECT_EQ(Shown(1), "7#");
}

TEST_F(GamePanelTest, ALevelLoadWritesTheLevelTextsAndRefreshesTheCounters) {
  struct Case {
    // Levels are saved from 0 and shown from 1: a saved 2 reads "Level 3" with "4" as the next.
    // Adding 1 to the largest int would overflow, hence the cap at 1000000000.
    int saved;
    const char* level;
    const char* next;
  };
  // A saved counter out of bounds shows the level played: the first for a negative one, the
  // last counted for one too large to count on from.
  for (const Case& c : {Case{0, "Level 1", "2"}, Case{2, "Level 3", "4"}, Case{-5, "Level 1", "2"},
                        Case{std::numeric_limits<int>::max(), "Level 1000000000", "1000000001"}}) {
    engine::PlayerPrefs::SetInt("Level", c.saved);
    // Hidden first, so that the check below proves that the level load shows the button again.
    hud->settingsButton->SetActive(false);
    bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
    EXPECT_EQ(hud->levelText->text(), c.level);
    EXPECT_EQ(hud->nextLevelText->text(), c.next);
    EXPECT_TRUE(hud->settingsButton->activeSelf());
    EXPECT_FALSE(hud->restartCooldown);
  }
  // The balance is written without any currency event, so only the refresh at the level load can
  // bring the 0 to the screen.
  wallet->currencies[1].currencyAmount = 0;  // as a currency's reset at a level change
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_EQ(Shown(1), "0#");
  EventRunner::LevelRestart();
  EXPECT_TRUE(hud->restartCooldown);
}

TEST_F(GamePanelTest, ARewardShowsTheNewBalanceAtOnceAndPunches) {
  StepFor(1.0);  // the counters' first punch, at start-up, is over
  EventRunner::EarnCurrency(0, 10, false);
  EXPECT_EQ(Shown(0), "50$");
  EXPECT_TRUE(Counter(0)->punchTween.IsActive());
  // Only the counter of the currency earned changes; the other keeps its text and stays at rest.
  EXPECT_EQ(Shown(1), "7#");
  EXPECT_FALSE(Counter(1)->punchTween.IsActive());
  // An amount already shown is written again without a punch.
  StepFor(1.0);
  Counter(0)->SetCurrency(50);
  EXPECT_FALSE(Counter(0)->punchTween.IsActive());
}

TEST_F(GamePanelTest, APunchEndsThePreviousOneAtRestSoTheScaleNeverDrifts) {
  StepFor(1.0);
  CurrencyUI* counter = Counter(0);
  // Taken once the start-up punch is over, otherwise a scale from the middle of a punch would
  // count as the rest scale.
  const engine::Vector3 rest = counter->transform()->localScale();
  counter->SetCurrency(41);
  StepFor(0.1);
  EXPECT_NE(counter->transform()->localScale(), rest);
  // Comes 0.1 s into the first punch. Had the second taken that moment's scale as its rest, the
  // counter would end at the wrong size.
  counter->SetCurrency(42);
  StepFor(1.0);
  EXPECT_EQ(counter->transform()->localScale(), rest);
}

TEST_F(GamePanelTest, ACountUpClosesAGrowingShareOfTheGapAndEndsExactly) {
  // 1/64 s is exact in binary, so the shares add up without rounding error and the table can be
  // compared frame by frame.
  world.SetClock(std::make_unique<engine::FixedClock>(1.0 / 64.0));
  world.Step();
  CurrencyUI* counter = Counter(0);
  counter->punchDuration = 0.25f;
  // Puts the counter at 0 as the start of the count; the half second after it outlasts the 0.25 s
  // punch this causes.
  counter->SetCurrency(0);
  StepFor(0.5, 1.0 / 64.0);
  // Frame by frame at 1/64 s: the share grows by 1/32 a frame, from 0 inside the call.
  const int shown[] = {0,  3,  9,  17, 27, 38, 49, 60, 70, 78, 84, 89, 93, 95, 97, 98, 99,
                       99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};
  // Each frame adds the whole part of share times gap: 1/32 of 100 gives 3, 2/32 of 97 gives 6
  // more, 3/32 of 91 gives 8 more. At 99 the gap is 1 and any share below 1 adds nothing, so the
  // last unit waits for frame 32, where the share is 1.
  counter->SetCurrencyIncremental(100);
  for (int frame = 0; frame < 33; ++frame) {
    SCOPED_TRACE(frame);
    // Checked before the step, so frame 0 is the text written inside the call itself.
    EXPECT_EQ(counter->currencyAmountText->text(), std::to_string(shown[frame]) + "$");
    world.Step();
  }
  EXPECT_TRUE(counter->punchTween.IsActive());  // the last step punches once more
}

TEST_F(GamePanelTest, ACountStandsStillWhileTheGameIsPausedAndASetStopsIt) {
  CurrencyUI* counter = Counter(0);
  counter->SetCurrencyIncremental(100);
  StepFor(0.1);
  const std::string reached = Shown(0);
  engine::Time::SetTimeScale(0);
  // A full real second passes, yet the count must not move, since it runs on game time.
  StepFor(1.0);
  EXPECT_EQ(Shown(0), reached);
  engine::Time::SetTimeScale(1);
  StepFor(0.1);
  EXPECT_NE(Shown(0), reached);
  // Set while the count is still on its way to 100; a count left running would overwrite the 60
  // during the next second.
  counter->SetCurrency(60);
  StepFor(1.0);
  EXPECT_EQ(Shown(0), "60$");
}

TEST_F(GamePanelTest, ZoomOutCountsTheTutorialsAndShowsTheFerryHintOnce) {
  struct Case {
    const char* what;
    bool started;
    int ferryTut;
    // RouteTut goes up only if the game has started, whereas the ferry hint is counted either way
    // unless it was seen before.
    int routeTutAfter;
    int ferryTutAfter;
    bool hintShown;
  };
  const Case cases[] = {
      {"first zoom-out of a started game", true, 0, 1, 1, true},
      {"before the game has started", false, 0, 0, 1, true},
      {"the ferry hint already seen", true, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the counters of the case before, so it has to come ahead of writing this case's
    // FerryTut.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("FerryTut", c.ferryTut);
    game->started = c.started;
    hud->ferryRoute->SetActive(false);
    hud->ZoomOutButton->SetActive(true);
    raised.clear();
    const int pulses = Pulses();
    hud->ZoomOut();
    EXPECT_EQ(Pulses(), pulses + 1);
    EXPECT_EQ(raised, std::vector<std::string>{"ZoomOutMap"});
    EXPECT_FALSE(hud->ZoomOutButton->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RouteTut"), c.routeTutAfter);
    engine::Time::SetTimeScale(0);  // the hint's delay is real time
    // The hint comes 2 s after the zoom-out: still hidden at 1.9 s, decided by 2.1 s.
    StepFor(1.9);
    EXPECT_FALSE(hud->ferryRoute->activeSelf());
    StepFor(0.2);
    EXPECT_EQ(hud->ferryRoute->activeSelf(), c.hintShown);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryTut"), c.ferryTutAfter);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(GamePanelTest, TwoZoomOutsWithinTheHintDelayCountTheFerryHintTwice) {
  hud->ZoomOut();
  StepFor(1.0);
  // The first hint is still to come at 1 s, so the second call is not held back by it and both are
  // counted.
  hud->ZoomOut();
  StepFor(3.0);
  EXPECT_TRUE(hud->ferryRoute->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryTut"), 2);
}

// The ferry hint is for the map: a zoom onto a ferry puts it away until the view is back
// on the map, whether it showed already or was still to come, and it is counted once.
TEST_F(GamePanelTest, TheFerryHintWaitsForTheMapWhenThePlayerZoomsOntoAFerryFirst) {
  struct Case {
    const char* what;
    // On either side of the 2 s delay: 2.1 finds the hint on screen, 1.0 finds it pending.
    double zoomInAfter;  // real seconds after the first zoom-out
  };
  const Case cases[] = {{"the hint showing", 2.1}, {"the hint still to come", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    hud->ferryRoute->SetActive(false);
    game->started = true;
    game->ZoomInState = false;
    hud->ZoomOut();
    StepFor(c.zoomInAfter);
    game->ZoomInState = true;  // as the game manager's own zoom handler leaves it
    bus().InvokeEvent(EventTypes::ZoomToShip, std::make_shared<Managers::Events::IntArgs>(3));
    EXPECT_FALSE(hud->ferryRoute->activeSelf());
    // Longer than the hint's delay, so a pending hint that ignored the zoom would have appeared by
    // now.
    StepFor(3.0);
    EXPECT_FALSE(hud->ferryRoute->activeSelf()) << "nothing shows it over the close-up";
    hud->ZoomOut();
    // The flag is cleared by hand once the view leaves the ferry, well before the delay ends; the
    // hint then shows with the count still at 1.
    game->ZoomInState = false;
    StepFor(2.1);
    EXPECT_TRUE(hud->ferryRoute->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FerryTut"), 1);
  }
}

TEST_F(GamePanelTest, AZoomToAFerryShowsTheZoomOutButtonUnlessTheViewIsBackOnTheMap) {
  struct Case {
    const char* what;
    bool started;
    // Whether the player goes back to the map between the zoom and the moment the button is due.
    bool zoomOutBetween;
    bool shown;
  };
  const Case cases[] = {
      {"a started game", true, false, true},
      {"before the game has started", false, false, false},
      {"zoomed out again within 2 s", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->started = c.started;
    game->ZoomInState = true;  // as the game manager's own zoom handler leaves it
    hud->ZoomOutButton->SetActive(false);
    bus().InvokeEvent(EventTypes::ZoomToShip, std::make_shared<Managers::Events::IntArgs>(0));
    StepFor(1.0);
    if (c.zoomOutBetween) {
      hud->ZoomOut();
      game->ZoomInState = false;
    }
    // Halfway through the 2 s delay the button is hidden in every case, so the zoom does not show
    // it at once.
    EXPECT_FALSE(hud->ZoomOutButton->activeSelf());
    StepFor(1.1);
    // In the last case the view is on the map again when the delay ends, so the button has to stay
    // hidden.
    EXPECT_EQ(hud->ZoomOutButton->activeSelf(), c.shown);
  }
}

TEST_F(GamePanelTest, BuyPortShowsThePanelOfThatPortAndIgnoresOtherIndexes) {
  // Two panels exist, so -1 and 2 lie just outside them. The valid 1 comes last and must still
  // work after both.
  for (int port : {-1, 2, 1}) {
    bus().InvokeEvent(EventTypes::BuyPort, std::make_shared<Managers::Events::IntArgs>(port));
  }
  EXPECT_FALSE(hud->ShipBuyPanel[0]->activeSelf());
  EXPECT_TRUE(hud->ShipBuyPanel[1]->activeSelf());
}

TEST_F(GamePanelTest, DeleteDataRemovesEverySavedPreference) {
  engine::PlayerPrefs::SetInt("Level", 4);
  engine::PlayerPrefs::SetInt("PortLevel", 2);
  hud->DeleteData();
  // This includes the balances saved by the fixture, not just the two keys written here.
  EXPECT_TRUE(engine::PlayerPrefs::Keys().empty());
}

TEST_F(GamePanelTest, ButtonFaderFollowsTheDrawingEventsUntilItGoes) {
  engine::GameObject* button = world.CreateObject("Button");
  engine::Image* image = button->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  button->AddComponent<ButtonFader>();
  world.Step();
  EventRunner::PlayerDrawing();
  // Only the alpha drops, to 0.2; red, green and blue keep the values the image had.
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.2f));
  EventRunner::StoppedDrawing();
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  // Other objects may listen to this event too, so the count is compared with its value before the
  // button goes.
  const int handlers = bus().HandlerCount(EventTypes::PlayerDrawing);
  world.DestroyImmediate(button);
  EXPECT_EQ(bus().HandlerCount(EventTypes::PlayerDrawing), handlers - 1);
  // The fader was the only listener to this event, so nothing may remain once it is destroyed.
  EXPECT_EQ(bus().HandlerCount(EventTypes::DrawingStopped), 0);
}

}  // namespace
}  // namespace Vandrel::Testing
