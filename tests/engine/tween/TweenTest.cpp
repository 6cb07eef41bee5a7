/*
 * Checks single tweens from creation to removal: the values they write, the callbacks they send,
 * and what ends them early. A tween does nothing when it is made; stepping the world advances it,
 * and it is removed once finished, killed or left without its object. The tests hold it through a
 * TweenHandle, which reads as empty after that, so a handle may be used at a point where a raw
 * pointer may not. Expected values come from counting frames, and end values are compared exactly
 * where a tween must land on them and not just near them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MathTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A world stepping a quarter second a frame, so one-second tweens take four frames and the
// arithmetic stays exact.
class TweenTest : public ::testing::Test {
 protected:
  Transform* Make(const std::string& name, Vector3 position = Vector3()) {
    GameObject* object = world.CreateObject(name);
    object->transform()->SetPosition(position);
    return object->transform();
  }
  // Counts of each callback, and the order they came in.
  struct Calls {
    int update = 0;
    int complete = 0;
    int kill = 0;
    std::vector<std::string> order;
  };
  // The callbacks keep a reference to the Calls, so it has to outlive the tween. Returns the tween
  // so that the result can go straight into a handle.
  Tween* Watch(Tween* tween, Calls& calls) {
    return tween
        ->OnUpdate([&calls] {
          ++calls.update;
          calls.order.push_back("update");
        })
        ->OnComplete([&calls] {
          ++calls.complete;
          calls.order.push_back("complete");
        })
        ->OnKill([&calls] {
          ++calls.kill;
          calls.order.push_back("kill");
        });
  }

  World world{std::make_unique<FixedClock>(0.25)};
};

TEST_F(TweenTest, MoveFollowsItsEaseFromTheNextFrameAndLandsExactly) {
  Transform* car = Make("Car", Vector3(0, 1, 0));
  Calls calls;
  TweenHandle move = Watch(Tweens::Move(car, Vector3(10, 1, 0), 1)->SetEase(Ease::Linear), calls);
  EXPECT_EQ(car->position(), Vector3(0, 1, 0));  // nothing happens when it is made
  // A quarter, half and three quarters of the 10 units, one value per frame.
  const float expected[] = {2.5f, 5.0f, 7.5f};
  for (float x : expected) {
    world.Step();
    EXPECT_TRUE(Near(car->position(), Vector3(x, 1, 0)));
    EXPECT_TRUE(move.IsPlaying());
  }
  world.Step();
  EXPECT_EQ(car->position(), Vector3(10, 1, 0));
  // The last frame still sends an update, followed by complete and kill in that same frame.
  EXPECT_EQ(calls.order,
            (std::vector<std::string>{"update", "update", "update", "update", "complete", "kill"}));
  EXPECT_FALSE(move);
  // One more frame shows that completion is not reported again.
  world.Step();
  EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadOnGameTime) {
  float value = 0;
  Tween* tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  EXPECT_EQ(tween->ease(), Ease::OutQuad);
  EXPECT_FALSE(tween->unscaled());
  world.StepFrames(2);
  // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would be at 0.5.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

struct KillCase {
  bool complete;
  // The kill comes halfway through a 10-unit move: x stays at 5, or jumps to 10 when completing.
  float expectedX;
  int expectedCompletes;
};

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  const KillCase cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.complete ? "kill completing" : "kill without completing");
    Transform* car = Make("Car");
    Calls calls;
    TweenHandle move = Watch(Tweens::Move(car, Vector3(10, 0, 0), 1)->SetEase(Ease::Linear), calls);
    world.StepFrames(2);
    move.Kill(c.complete);
    EXPECT_FALSE(move);
    EXPECT_TRUE(Near(car->position(), Vector3(c.expectedX, 0, 0)));
    // Enough frames for the move to have ended, so a tween that survived its kill would show here.
    world.StepFrames(4);
    EXPECT_TRUE(Near(car->position(), Vector3(c.expectedX, 0, 0)));
    EXPECT_EQ(calls.complete, c.expectedCompletes);
    // The kill callback runs in both cases; only the complete callback depends on the argument.
    EXPECT_EQ(calls.kill, 1);
  }
}

TEST_F(TweenTest, KillingAFinishedTweenIsHarmlessEvenAfterItsMemoryIsReused) {
  float a = 0;
  float b = 0;
  TweenHandle first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.25f);
  world.StepFrames(2);  // finished, then recycled at the end of the tween pass
  EXPECT_FALSE(first);
  // Confirms that a recycled tween is waiting to be reused; without one the rest of the test would
  // prove little.
  EXPECT_GT(world.Service<TweenManager>().pooledCount(), 0);
  TweenHandle second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
  // If the old handle reached whatever now occupies its memory, this would push the second tween
  // to its end.
  first.Kill(true);
  first.Complete();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second.IsPlaying());
  world.Step();
  EXPECT_GT(b, 0.0f);
  EXPECT_LT(b, 1.0f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
  Transform* box = Make("Box");
  Calls calls;
  TweenHandle scale = Watch(Tweens::Scale(box, 3.0f, 1), calls);
  scale.Complete();  // before its first update: the start is read now, then the end set
  EXPECT_EQ(box->localScale(), Vector3(3, 3, 3));
  // Completing sends an update for the end value too, even though no frame has run.
  EXPECT_EQ(calls.order, (std::vector<std::string>{"update", "complete", "kill"}));
  // The handle is empty by now, so a second call has nothing to act on.
  scale.Complete();
  EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, PunchReturnsExactlyToRest) {
  Transform* counter = Make("Counter");
  // A rest scale other than 1 shows that the punch returns to where it began and not to a default
  // size.
  counter->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
  const Vector3 rest = counter->localScale();
  TweenHandle punch = Tweens::PunchScale(counter, Vector3(0.2f, 0.2f, 0.2f), 0.5f, 6, 1);
  // At a quarter second per frame the half-second punch would be seen only twice; sixtieths are
  // fine enough to catch its swings.
  world.SetClock(std::make_unique<FixedClock>(1.0 / 60.0));
  float widest = 0;
  float narrowest = 0;
  // Ends when the punch is finished and its handle reads empty.
  while (punch) {
    world.Step();
    widest = std::max(widest, counter->localScale().x - rest.x);
    narrowest = std::min(narrowest, counter->localScale().x - rest.x);
  }
  EXPECT_GT(widest, 0.1f);       // it really punched outwards
  EXPECT_LT(narrowest, -0.05f);  // and, with elasticity 1, back past the rest
  EXPECT_EQ(counter->localScale(), rest);
}

TEST_F(TweenTest, PunchesCompletedOneAfterAnotherNeverDrift) {
  Transform* button = Make("Button");
  TweenHandle punch;
  for (int click = 0; click < 5; ++click) {
    // On the first click the handle is still empty and this does nothing. Later it matters: a
    // punch started from a scale in mid-swing would take that as its rest, and the error would
    // grow with each click.
    punch.Kill(true);  // a running punch first jumps back to rest
    EXPECT_EQ(button->localScale(), Vector3::one());
    punch = Tweens::PunchScale(button, Vector3(0.1f, 0.1f, 0.1f), 0.3f, 6, 1);
    // A short step leaves the 0.3 second punch in mid-swing for the next click to interrupt.
    world.Step(0.03);
    EXPECT_NE(button->localScale(), Vector3::one());
  }
  punch.Kill(true);
  EXPECT_EQ(button->localScale(), Vector3::one());
}

TEST_F(TweenTest, JumpHopsAndLandsOnItsEnd) {
  Transform* pickup = Make("Pickup", Vector3(0.1f, 3, 0.3f));
  const Vector3 end(1.3f, 0, -0.7f);
  world.SetClock(std::make_unique<FixedClock>(0.125));
  TweenHandle jump = Tweens::Jump(pickup, end, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
  world.StepFrames(2);  // a quarter through: the top of the first hop
  // The straight path from 3 down to 0 has lost a quarter, 0.75, and the hop adds its full height
  // of 2, giving 4.25.
  EXPECT_NEAR(pickup->position().y, 3.0f - 0.75f + 2.0f, 1e-5f);
  world.StepFrames(2);  // halfway: back down on the straight path between the hops
  EXPECT_NEAR(pickup->position().y, 1.5f, 1e-5f);
  world.StepFrames(4);
  EXPECT_FALSE(jump);
  // Exact even for coordinates such as 1.3 that have no exact binary form, so the end is set and
  // not approached by adding up steps.
  EXPECT_EQ(pickup->position(), end);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileGameTimeOnesFreeze) {
  float game = 0;
  float real = 0;
  Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  // Both tweens reach 0.25 before the time scale drops; from then on only the unscaled one moves.
  world.Step();
  Time::SetTimeScale(0);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.75f);
  Time::SetTimeScale(1);
  // The frozen tween goes on from 0.25 and does not catch up on the two frames it missed.
  world.Step();
  EXPECT_FLOAT_EQ(game, 0.5f);
  EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, TimeScaleTweenOnUnscaledTimeReachesZeroAndStopsWhereKilled) {
  // The tween drives the very scale that game time depends on. On game time it would slow itself
  // down as the scale fell, so it has to run unscaled.
  TweenHandle pause = Tweens::To(Time::timeScale, Time::SetTimeScale, 0.0f, 1.0f)
                          ->SetEase(Ease::OutCirc)
                          ->SetUpdate(true);
  world.StepFrames(2);
  pause.Kill();
  const float reached = Time::timeScale();
  // OutCirc is at about 0.866 halfway, which leaves a scale of about 0.134.
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 0.5f);
  world.StepFrames(2);
  EXPECT_EQ(Time::timeScale(), reached);
  // Brings the scale back up in two frames, so the test also ends with the time scale at 1.
  Tweens::To(Time::timeScale, Time::SetTimeScale, 1.0f, 0.5f)->SetUpdate(true);
  world.StepFrames(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TweenTest, TweenOnADestroyedObjectNeverCallsBack) {
  Transform* car = Make("Car");
  Calls calls;
  TweenHandle move = Watch(Tweens::Move(car, Vector3(10, 0, 0), 1), calls);
  world.Step();
  const int updatesBefore = calls.update;
  world.Destroy(car->gameObject());  // gone at the end of this frame
  world.StepFrames(6);
  EXPECT_FALSE(move);
  EXPECT_EQ(calls.update, updatesBefore + 1);  // the frame of the deferred destroy still ran
  // Losing the object is neither a completion nor a kill, so neither callback runs.
  EXPECT_EQ(calls.complete, 0);
  EXPECT_EQ(calls.kill, 0);
}

TEST_F(TweenTest, KillingATweenWhoseTargetIsGoneRunsNoCallbacks) {
  Transform* car = Make("Car");
  Calls calls;
  TweenHandle move = Watch(Tweens::Move(car, Vector3(10, 0, 0), 1), calls);
  world.DestroyImmediate(car->gameObject());
  // No frame runs between the destruction and this call, so the kill itself has to notice that the
  // target is gone, even when asked to complete.
  move.Kill(true);
  EXPECT_FALSE(move);
  EXPECT_TRUE(calls.order.empty());
}

TEST_F(TweenTest, LinkedAndTargetedTweensDieSilentlyWithTheirObjects) {
  GameObject* owner = world.CreateObject("Ferry");
  GameObject* label = world.CreateObject("Label");
  int calls = 0;
  float alpha = 1;
  // A delayed call has no object of its own; the link ties its life to the owner.
  Tweens::DelayedCall(0.5f, [&] { ++calls; })->SetLink(owner);
  // The getter and setter touch only a local variable, so the label given as target is what ends
  // this tween.
  Tweens::ToTarget<float>(
      label, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f)
      ->OnUpdate([&] { ++calls; });
  world.DestroyImmediate(owner);
  world.DestroyImmediate(label);
  world.StepFrames(8);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(alpha, 1.0f);
  // The tweens are removed, not just silenced.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LinkKillOnDisableStopsWhenTheOwnerIsDeactivated) {
  GameObject* pickup = world.CreateObject("Pickup");
  int calls = 0;
  TweenHandle wait =
      Tweens::DelayedCall(1.0f, [&] { ++calls; })->SetLink(pickup, LinkBehaviour::KillOnDisable);
  world.Step();
  // The object still exists; being switched off is enough for this kind of link.
  pickup->SetActive(false);
  // Runs to 1.75 seconds in all, well past the moment the call was due.
  world.StepFrames(6);
  EXPECT_FALSE(wait);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DelayedStartReadsTheValueWhenTheDelayEnds) {
  Transform* car = Make("Car");
  Tweens::Move(car, Vector3(10, 0, 0), 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  world.Step();
  car->SetPosition(Vector3(6, 0, 0));  // moved by something else during the delay
  world.Step();                        // the delay ends exactly: the start is read here
  EXPECT_TRUE(Near(car->position(), Vector3(6, 0, 0)));
  // Halfway from 6 to 10 is 8; a start read when the tween was made would have put the car at 5.
  world.StepFrames(2);
  EXPECT_TRUE(Near(car->position(), Vector3(8, 0, 0)));
}

TEST_F(TweenTest, RotateTurnsTheShortWayRound) {
  Transform* gate = Make("Gate");
  gate->SetEulerAngles(Vector3(0, 350, 0));
  Tweens::Rotate(gate, Vector3(0, 10, 0), 1)->SetEase(Ease::Linear);
  world.StepFrames(2);
  // The short way from 350 to 10 is 20 degrees and passes 0 at its middle, which may read as 0 or
  // as 360. The long way would be at 180 here.
  EXPECT_TRUE(Near(gate->eulerAngles(), Vector3(0, 0, 0), 1e-3f) ||
              Near(gate->eulerAngles(), Vector3(0, 360, 0), 1e-3f))
      << gate->eulerAngles().ToString();
  world.StepFrames(2);
  EXPECT_EQ(gate->rotation(), Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenTest, RotateLocalAndLookAtEndOnTheirRotations) {
  Transform* ferry = Make("Ferry", Vector3(1, 0, 1));
  Transform* gateParent = Make("Deck");
  Transform* gate = Make("Gate");
  gate->SetParent(gateParent);
  // With the parent turned, local and world rotation differ, so the check below shows that the
  // tween works on the local one.
  gateParent->SetEulerAngles(Vector3(0, 90, 0));
  Tweens::RotateLocal(gate, Vector3(90, 0, 0), 0.5f);
  Tweens::LookAt(ferry, Vector3(1, 0, -5), 0.5f);
  world.StepFrames(2);
  EXPECT_EQ(gate->localRotation(), Quaternion::Euler(90, 0, 0));
  // From (1, 0, 1) towards (1, 0, -5) the direction is straight along negative z.
  EXPECT_TRUE(Near(ferry->forward(), Vector3(0, 0, -1), 1e-4f));
}

TEST_F(TweenTest, MoveAtSpeedTakesItsTimeFromTheDistance) {
  Transform* ferry = Make("Ferry");
  // 10 units at 5 units a second take 2 seconds, so four frames cover half the way.
  TweenHandle sail = Tweens::MoveAtSpeed(ferry, Vector3(0, 0, 10), 5)->SetEase(Ease::Linear);
  world.StepFrames(4);
  EXPECT_TRUE(Near(ferry->position(), Vector3(0, 0, 5)));
  // Read while the tween is alive, since the handle is empty once it ends.
  EXPECT_FLOAT_EQ(sail->duration(), 2.0f);
  world.StepFrames(4);
  EXPECT_FALSE(sail);
  EXPECT_EQ(ferry->position(), Vector3(0, 0, 10));
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Value after 1.5 seconds, halfway through the second of two one-second passes.
  float afterOneAndAHalf;
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoOrGoOn) {
  // Restart and yoyo both read 0.5 in mid-pass, one going up and the other coming back; only the
  // end tells them apart, at 1 and 0. Incremental adds the second pass to the first and ends at 2.
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, 2, 0.5f, 1.0f},
      {"yoyo", LoopType::Yoyo, 2, 0.5f, 0.0f},
      {"incremental", LoopType::Incremental, 2, 1.5f, 2.0f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    int steps = 0;
    TweenHandle tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                            ->SetEase(Ease::Linear)
                            ->SetLoops(c.loops, c.type)
                            ->OnStepComplete([&] { ++steps; });
    world.StepFrames(6);
    EXPECT_FLOAT_EQ(value, c.afterOneAndAHalf);
    EXPECT_EQ(steps, 1);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    // The final pass counts as a step as well.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(tween);
  }
}

TEST_F(TweenTest, EndlessYoyoKeepsRunningUntilKilled) {
  float value = 0;
  TweenHandle tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                          ->SetEase(Ease::Linear)
                          ->SetLoops(-1, LoopType::Yoyo);
  world.StepFrames(40);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(value, 0.0f);  // 10 s is an even number of half-second loops
  world.Step();
  // A quarter second into the next upward half-second loop.
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween.Kill();
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, KillByIdOrTargetTouchesOnlyThoseTweens) {
  Transform* a = Make("A");
  Transform* b = Make("B");
  TweenHandle queueStep = Tweens::Move(a, Vector3(1, 0, 0), 1)->SetId(42);
  TweenHandle forward = Tweens::Move(b, Vector3(1, 0, 0), 1)->SetId("Forward17");
  TweenHandle other = Tweens::Scale(b, 2.0f, 1)->SetId(7);
  world.Step();
  EXPECT_EQ(Tweens::Kill(42), 1);
  // The text is put together at run time, so it can only match by its contents and not by sharing
  // the address of the literal above.
  EXPECT_EQ(Tweens::Kill(std::string("Forward") + "17"), 1);
  // No tween has this id, so nothing is killed and the count is 0.
  EXPECT_EQ(Tweens::Kill(13), 0);
  EXPECT_FALSE(queueStep);
  EXPECT_FALSE(forward);
  EXPECT_TRUE(other);
  EXPECT_TRUE(Tweens::IsTweening(b));
  // The move on B was already killed by its id, so only the scale is left to count, and it is
  // completed.
  EXPECT_EQ(Tweens::Kill(b, true), 1);
  EXPECT_EQ(b->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Tweens::IsTweening(b));
}

TEST_F(TweenTest, KillingByTargetSparesTweensItsCallbacksStart) {
  Transform* car = Make("Car");
  Tweens::Move(car, Vector3(1, 0, 0), 1)->OnKill([car] { Tweens::Move(car, Vector3(0, 0, 0), 1); });
  // The kill callback starts another tween on the same car. The count stays at 1, so the new tween
  // is not swept up in the kill that caused it.
  EXPECT_EQ(Tweens::Kill(car), 1);
  EXPECT_TRUE(Tweens::IsTweening(car));
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
  float value = 0;
  TweenHandle tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                          ->SetEase(Ease::Linear);
  world.Step();
  tween->Pause();
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(value, 0.25f);
  // A paused tween is not playing, but it is still alive: the handle can be used to resume it.
  EXPECT_FALSE(tween.IsPlaying());
  tween->Play();
  world.Step();
  // Goes on from 0.25, with the three paused frames left out.
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOthersGoOn) {
  Debug::SetStderr(false);
  LogCapture log;
  float value = 0;
  int completes = 0;
  // Falls due in the same frame as the tween below, so an exception that escaped would show as a
  // missing completion.
  Tweens::DelayedCall(0.25f, [] { throw std::runtime_error("boom"); });
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)->OnComplete([&] {
    ++completes;
  });
  world.Step();
  Debug::SetStderr(true);
  EXPECT_TRUE(log.Contains("Exception in tween callback: boom"));
  EXPECT_EQ(completes, 1);
  // The tween whose callback threw is removed like the other one.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOfTheSameTarget) {
  Transform* car = Make("Car");
  TweenHandle current;
  int legs = 0;
  current = Tweens::Move(car, Vector3(1, 0, 0), 0.5f)->OnComplete([&] {
    ++legs;
    // The handle still names the tween whose callback is running, and the next line then points it
    // at the second leg.
    current.Kill();  // already finishing: harmless
    current = Tweens::Move(car, Vector3(1, 0, 1), 0.5f)->OnComplete([&] { ++legs; });
  });
  world.StepFrames(2);
  EXPECT_EQ(legs, 1);
  EXPECT_TRUE(current.IsPlaying());
  // The second leg needs its own half second, counted from after the callback that started it.
  world.StepFrames(2);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(car->position(), Vector3(1, 0, 1));
}

TEST_F(TweenTest, ColourFadeChangesOnlyTheAlpha) {
  GameObject* image = world.CreateObject("Image");
  Color color(0.2f, 0.4f, 0.6f, 1.0f);
  Tweens::Fade(
      image, [&] { return color; }, [&](Color c) { color = c; }, 0.2f, 0.5f);
  world.StepFrames(2);
  // The getter and setter pass the whole colour, so red, green and blue must come back exactly as
  // they were.
  EXPECT_EQ(color, Color(0.2f, 0.4f, 0.6f, 0.2f));
}

TEST_F(TweenTest, TweensOfTheWorldDieWithItAndTheirHandlesReadEmpty) {
  TweenHandle handle;
  {
    // Made while the fixture's world is alive. The handle goes empty when this inner world ends,
    // which shows that the tween belonged to it.
    World other;
    float value = 0;
    handle = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
    other.Step();
    EXPECT_TRUE(handle);
  }
  EXPECT_FALSE(handle);
  // The tween's world and the variable it wrote to are both gone, so even a completing kill must
  // do nothing.
  handle.Kill(true);
}

}  // namespace
}  // namespace engine
