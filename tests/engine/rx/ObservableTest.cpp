/*
 * Drives timers, intervals and per-frame streams by stepping a world whose clock moves a fixed
 * quarter second a frame, so that the frame of an expected event can be counted by hand.
 * Subscriptions are made in the test bodies or by two small components, one when it is enabled and
 * one inside its first Update. The tests then look at how a subscription ends: by firing, through
 * its handle, with the object it is bound to, or with its world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/rx/Observable.h"
#include "engine/rx/RxScheduler.h"

namespace engine {
namespace {

// A component that moves every frame through a per-frame stream while it is enabled, the
// way the looping motion components do.
class Spinner : public Component {
 public:
  // Runs again at each enabling and puts a new subscription in `updater`; the one before has
  // already completed through TakeUntilDisable.
  void OnEnable() override {
    updater = Observable::EveryUpdate().TakeUntilDisable(this).Subscribe([this] { ++steps; },
                                                                         [this] { ++completions; });
  }
  Disposable updater;
  int steps = 0;
  int completions = 0;
};

// Subscribes a zero-second timer in its first Update and notes the frame of each event.
class Asker : public Component {
 public:
  void Update() override {
    // Update runs every frame; without this guard the timer would be subscribed again each time
    // and `askedFrame` would move along with it.
    if (asked) return;
    asked = true;
    askedFrame = Time::frameCount();
    timer = Observable::Timer(0).Subscribe([this] { firedFrame = Time::frameCount(); });
  }
  bool asked = false;
  std::int64_t askedFrame = 0;
  std::int64_t firedFrame = 0;
  Disposable timer;
};

class ObservableTest : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so four steps add up to 1.0 with no rounding, and a
  // deadline falls on a predictable frame.
  World world{std::make_unique<FixedClock>(0.25)};
};

struct TimerCase {
  const char* name;
  bool unscaled;
  float timeScale;
  int framesUntilFired;  // -1: never within the test
};

// The frame counts follow from the clock: 1.0 s at 0.25 s a frame is 4 frames, and at half speed,
// 0.125 s a frame, it is 8. Paused game time never gets there, while the unscaled timer ignores
// the pause and again takes 4.
TEST_F(ObservableTest, TimerFiresOnceOnItsClock) {
  const TimerCase cases[] = {
      {"game time", false, 1.0f, 4},
      {"game time at half speed", false, 0.5f, 8},
      {"game time paused", false, 0.0f, -1},
      {"unscaled while paused", true, 0.0f, 4},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    std::vector<std::int64_t> ticks;
    int completions = 0;
    Disposable timer =
        Observable::Timer(1.0, c.unscaled)
            .Subscribe([&](std::int64_t tick) { ticks.push_back(tick); }, [&] { ++completions; });
    int frames = 0;
    // Twelve frames are more than the slowest firing case needs, so a timer still silent by then
    // counts as never firing.
    while (ticks.empty() && frames < 12) {
      world.Step();
      ++frames;
    }
    if (c.framesUntilFired < 0) {
      EXPECT_TRUE(ticks.empty());
      EXPECT_FALSE(timer.IsDisposed());
      timer.Dispose();
    } else {
      EXPECT_EQ(frames, c.framesUntilFired);
      EXPECT_EQ(ticks, std::vector<std::int64_t>{0});
      EXPECT_EQ(completions, 1);
      EXPECT_TRUE(timer.IsDisposed());
    }
    world.StepFrames(8);
    EXPECT_LE(ticks.size(), 1u);
    Time::SetTimeScale(1);
  }
}

TEST_F(ObservableTest, DisposedTimerNeverFiresAndDisposingAgainIsHarmless) {
  int fired = 0;
  Disposable timer = Observable::Timer(1.0).Subscribe([&] { ++fired; });
  Disposable copy = timer;
  world.StepFrames(2);
  timer.Dispose();
  timer.Dispose();
  // Copies share one subscription, so ending it through `timer` shows in `copy`.
  EXPECT_TRUE(copy.IsDisposed());
  copy.Dispose();
  world.StepFrames(8);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(world.Service<RxScheduler>().liveCount(), 0);
  // A default-made handle has no subscription behind it, and disposing it must do nothing.
  Disposable().Dispose();
}

TEST_F(ObservableTest, TimerBoundToAnObjectDestroyedFirstNeverFires) {
  GameObject* owner = world.CreateObject("Owner");
  int fired = 0;
  // Due after 8 frames. The owner goes after 4, and the 8 frames that follow run well past the due
  // time.
  Disposable timer = Observable::Timer(2.0).Subscribe([&] { ++fired; }).AddTo(owner);
  world.StepFrames(4);
  world.Destroy(owner);
  world.StepFrames(8);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(timer.IsDisposed());
  // Binding to an object that is already gone ends the subscription at once.
  Disposable late = Observable::Timer(0.5).Subscribe([&] { ++fired; }).AddTo(nullptr);
  EXPECT_TRUE(late.IsDisposed());
}

TEST_F(ObservableTest, IntervalTicksEveryPeriodOfGameTimeUntilDisposed) {
  std::vector<float> times;
  Disposable interval = Observable::Interval(0.5).Subscribe([&] { times.push_back(Time::time()); });
  world.StepFrames(6);
  EXPECT_EQ(times, (std::vector<float>{0.5f, 1.0f, 1.5f}));
  // Six paused frames add no tick; after the pause two frames, 0.5 s of game time, bring the
  // fourth.
  Time::SetTimeScale(0);
  world.StepFrames(6);
  EXPECT_EQ(times.size(), 3u);
  Time::SetTimeScale(1);
  world.StepFrames(2);
  EXPECT_EQ(times.size(), 4u);
  interval.Dispose();
  world.StepFrames(4);
  EXPECT_EQ(times.size(), 4u);
}

TEST_F(ObservableTest, IntervalOfZeroOrLessTicksAtMostOnceAFrame) {
  for (double period : {0.0, -1.0}) {
    SCOPED_TRACE(period);
    int ticks = 0;
    Disposable interval = Observable::Interval(period).Subscribe([&] { ++ticks; });
    world.Step(1.0);  // one long frame: still a single tick
    world.Step(0.01);
    EXPECT_EQ(ticks, 2);
    Time::SetTimeScale(0);  // its game clock stands still: no tick
    world.StepFrames(3);
    EXPECT_EQ(ticks, 2);
    // Without this the second pass of the loop would start with a stopped clock and count no
    // ticks.
    Time::SetTimeScale(1);
    interval.Dispose();
  }
}

TEST_F(ObservableTest, EveryUpdateStartsNextFrameAndEndsWhenItsComponentIsDisabled) {
  Spinner* spinner = world.CreateObject("Spinner")->AddComponent<Spinner>();
  world.StepFrames(3);
  EXPECT_EQ(spinner->steps, 3);
  spinner->SetEnabled(false);
  world.StepFrames(2);
  EXPECT_EQ(spinner->steps, 3);
  EXPECT_EQ(spinner->completions, 1);
  EXPECT_TRUE(spinner->updater.IsDisposed());
  spinner->SetEnabled(true);  // subscribes anew
  world.StepFrames(2);
  EXPECT_EQ(spinner->steps, 5);
  // Deactivating the object disables its component too, so the second subscription also completes.
  spinner->gameObject()->SetActive(false);
  world.Step();
  EXPECT_EQ(spinner->completions, 2);
}

TEST_F(ObservableTest, TimerBoundToADisabledComponentNeverFires) {
  Spinner* pickup = world.CreateObject("Pickup")->AddComponent<Spinner>();
  int fired = 0;
  Disposable wait = Observable::Timer(0.5).TakeUntilDisable(pickup).Subscribe([&] { ++fired; });
  world.Step();
  pickup->gameObject()->SetActive(false);  // deactivated during the wait
  world.StepFrames(4);
  EXPECT_EQ(fired, 0);
  Disposable late = Observable::Timer(0.5).TakeUntilDisable(pickup).Subscribe([&] { ++fired; });
  EXPECT_TRUE(late.IsDisposed());
  world.StepFrames(4);
  EXPECT_EQ(fired, 0);
}

TEST_F(ObservableTest, SubscriptionMadeDuringAFrameTicksFromTheNextFrame) {
  Asker* asker = world.CreateObject("Asker")->AddComponent<Asker>();
  world.StepFrames(3);
  ASSERT_TRUE(asker->asked);
  EXPECT_EQ(asker->firedFrame, asker->askedFrame + 1);
}

TEST_F(ObservableTest, TakeUntilDestroyEndsSilently) {
  Spinner* spinner = world.CreateObject("Spinner")->AddComponent<Spinner>();
  int ticks = 0;
  int completions = 0;
  // The returned handle is dropped, yet a tick is expected below: letting go of a handle does not
  // end its subscription.
  Observable::EveryUpdate().TakeUntilDestroy(spinner).Subscribe([&] { ++ticks; },
                                                                [&] { ++completions; });
  world.Step();
  world.DestroyImmediate(spinner);
  world.StepFrames(2);
  EXPECT_EQ(ticks, 1);
  // TakeUntilDisable calls the completion handler when it ends a stream; TakeUntilDestroy does
  // not.
  EXPECT_EQ(completions, 0);
}

TEST_F(ObservableTest, AFailingSubscriberIsLoggedAndOthersStillTick) {
  Debug::SetStderr(false);
  LogCapture log;
  int ticks = 0;
  Observable::EveryUpdate().Subscribe([] { throw std::runtime_error("bad tick"); });
  Observable::EveryUpdate().Subscribe([&] { ++ticks; });
  world.StepFrames(2);
  Debug::SetStderr(true);
  // One line per frame: the throwing subscriber stays subscribed and fails again in the second
  // frame.
  EXPECT_EQ(log.Count("Exception in reactive subscriber: bad tick"), 2);
  EXPECT_EQ(ticks, 2);
}

TEST_F(ObservableTest, SubscriptionsEndWithTheirWorld) {
  Disposable timer;
  {
    World other;
    // The subscription belongs to `other`, the world made last, though the fixture's world is
    // still alive.
    timer = Observable::Interval(1.0).Subscribe([] {});
    EXPECT_FALSE(timer.IsDisposed());
  }
  EXPECT_TRUE(timer.IsDisposed());
  // The handle outlives its world, so disposing it here must not reach for the scheduler that is
  // gone.
  timer.Dispose();
}

}  // namespace
}  // namespace engine
