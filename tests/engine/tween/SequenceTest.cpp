/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * unit. Tests build the timeline first, then step the world, because a sequence takes no additions
 * once it has started. Placed tweens share the fate of their sequence, whether it completes, is
 * killed or loses a target. Callbacks write to the journal, which records both what ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MathTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  Transform* Make(const std::string& name) { return world.CreateObject(name)->transform(); }

  // Quarter-second frames are exact in binary, so a tween's end falls exactly on a frame: one
  // second is four steps.
  World world{std::make_unique<FixedClock>(0.25)};
  std::vector<std::string> journal;
};

TEST_F(SequenceTest, AJoinedLongerTweenMakesTheSequenceEndAtTheLonger) {
  Transform* pickup = Make("Pickup");
  TweenHandle grow;
  Sequence* drop = Tweens::NewSequence();
  grow = Tweens::Scale(pickup, 2.0f, 1)->OnComplete([&] { journal.push_back("grown"); });
  drop->Append(grow.get());
  // Join starts the move together with the scale appended before it, so the length is the longer
  // of 1 and 2 seconds, not their sum.
  drop->Join(Tweens::Move(pickup, Vector3(0, 0, 4), 2)->SetEase(Ease::Linear));
  drop->OnComplete([&] { journal.push_back("done"); });
  TweenHandle sequence = drop;
  EXPECT_FLOAT_EQ(drop->duration(), 2.0f);
  // One second: the scale has just ended and the move is halfway to z = 4.
  world.StepFrames(4);
  EXPECT_EQ(journal, (std::vector<std::string>{"grown"}));
  EXPECT_EQ(pickup->localScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(Near(pickup->position(), Vector3(0, 0, 2)));
  // 1.75 seconds, one frame short of the end.
  world.StepFrames(3);
  EXPECT_TRUE(sequence.IsPlaying());
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"grown", "done"}));
  EXPECT_EQ(pickup->position(), Vector3(0, 0, 4));
  EXPECT_FALSE(sequence);
  EXPECT_FALSE(grow);  // placed tweens die with their sequence
}

TEST_F(SequenceTest, AppendedTweensReadTheirStartWhenTheirTurnComes) {
  Transform* car = Make("Car");
  Tweens::NewSequence()
      ->Append(Tweens::Move(car, Vector3(4, 0, 0), 1)->SetEase(Ease::Linear))
      ->Append(Tweens::Move(car, Vector3(8, 0, 0), 1)->SetEase(Ease::Linear));
  // 1.5 seconds: the second move is halfway from 4 to 8. Had it read its start when it was made,
  // at x = 0, the car would be at 4.
  world.StepFrames(6);
  EXPECT_TRUE(Near(car->position(), Vector3(6, 0, 0)));
}

TEST_F(SequenceTest, AFinishedTweenLeavesItsValueAloneForTheRestOfTheTimeline) {
  Transform* car = Make("Car");
  TweenHandle sequence = Tweens::NewSequence()
                             ->Append(Tweens::Move(car, Vector3(1, 0, 0), 0.5f))
                             ->AppendInterval(1.0f);
  world.StepFrames(3);
  EXPECT_EQ(car->position(), Vector3(1, 0, 0));
  car->SetPosition(Vector3(0, 0, 7));  // moved by the game during the interval
  // 1.25 of 1.5 seconds: the sequence still runs, but a move that went on writing its end value
  // would have pulled the car back to x = 1.
  world.StepFrames(2);
  EXPECT_EQ(car->position(), Vector3(0, 0, 7));
  EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, IntervalsAndCallbacksFireInTimelineOrder) {
  Sequence* timeline = Tweens::NewSequence();
  // Before the last call the callbacks sit at 0, 0.5 and 0.25 and the length is 1. PrependInterval
  // then shifts everything by 0.25, giving 0.25, 0.75 and 0.5 and a length of 1.25.
  timeline->AppendCallback([&] { journal.push_back("start@" + std::to_string(Time::time())); })
      ->AppendInterval(0.5f)
      ->AppendCallback([&] { journal.push_back("middle@" + std::to_string(Time::time())); })
      ->InsertCallback(0.25f, [&] { journal.push_back("quarter@" + std::to_string(Time::time())); })
      ->AppendInterval(0.5f)
      ->PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(timeline->duration(), 1.25f);
  world.StepFrames(6);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start@0.250000", "quarter@0.500000", "middle@0.750000"}));
}

TEST_F(SequenceTest, CompletingRunsTheRestOfTheTimelineAndEndsEveryTween) {
  Transform* box = Make("Box");
  TweenHandle sequence = Tweens::NewSequence()
                             ->Append(Tweens::Move(box, Vector3(1, 0, 0), 1))
                             ->AppendCallback([&] { journal.push_back("callback"); })
                             ->Append(Tweens::Scale(box, 3.0f, 1))
                             ->OnComplete([&] { journal.push_back("complete"); });
  world.Step();
  // Completes from 0.25 seconds in, without another frame. The scale has not had its turn yet, but
  // still reaches its end value, and the callback between the tweens runs before the sequence's
  // own.
  sequence.Complete();
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "complete"}));
  EXPECT_EQ(box->position(), Vector3(1, 0, 0));
  EXPECT_EQ(box->localScale(), Vector3(3, 3, 3));
  EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, KillStopsEveryPlacedTweenWhereItIs) {
  Transform* box = Make("Box");
  TweenHandle move = Tweens::Move(box, Vector3(4, 0, 0), 1)->SetEase(Ease::Linear);
  TweenHandle sequence =
      Tweens::NewSequence()->Append(move.get())->OnComplete([&] { journal.push_back("complete"); });
  world.StepFrames(2);
  Debug::SetStderr(false);
  // Captures the expected message while stderr output is off, so the test's own output stays
  // readable.
  LogCapture log;
  move.Kill();  // a placed tween is not killed alone
  Debug::SetStderr(true);
  EXPECT_TRUE(log.Contains("a tween inside a sequence is killed with its sequence"));
  EXPECT_TRUE(move);
  sequence.Kill();
  EXPECT_FALSE(move);
  // Long enough for the move to have finished, had the kill not stopped it at x = 2.
  world.StepFrames(4);
  EXPECT_TRUE(Near(box->position(), Vector3(2, 0, 0)));
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, APlacedTweenLosingItsTargetDropsTheSequenceSilently) {
  Transform* a = Make("A");
  Transform* b = Make("B");
  TweenHandle sequence = Tweens::NewSequence()
                             ->Append(Tweens::Move(a, Vector3(1, 0, 0), 0.5f))
                             ->Join(Tweens::Move(b, Vector3(1, 0, 0), 1))
                             ->OnUpdate([&] { journal.push_back("update"); })
                             ->OnComplete([&] { journal.push_back("complete"); });
  world.Step();
  world.DestroyImmediate(b->gameObject());
  // Drops the update from the first frame, so only calls made after the loss of the target would
  // remain.
  journal.clear();
  // Runs past the full second. The move of A goes down with the sequence although A still exists.
  world.StepFrames(5);
  EXPECT_FALSE(sequence);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimeline) {
  Transform* box = Make("Box");
  int calls = 0;
  TweenHandle sequence =
      Tweens::NewSequence()
          ->Append(Tweens::MoveLocal(box, Vector3(2, 0, 0), 0.5f)->SetEase(Ease::Linear))
          ->AppendCallback([&] { ++calls; });
  sequence->SetLoops(3);
  // Each pass moves from 0 to 2 again; a pass that read its start anew would begin at 2 and stay
  // there.
  world.StepFrames(3);  // 0.75 s: second pass, halfway through the move again
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(box->localPosition(), Vector3(1, 0, 0)));
  world.StepFrames(3);
  // The last callback sits exactly on the end of the timeline and still runs.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(sequence);
  EXPECT_EQ(box->localPosition(), Vector3(2, 0, 0));
}

struct DelayedCase {
  bool unscaled;
  // Calls made after one second with the time scale at 0.
  int expectedCalls;
};

TEST_F(SequenceTest, DelayedCallsFollowUnscaledTimeUnlessTold) {
  const DelayedCase cases[] = {{true, 1}, {false, 0}};
  for (const DelayedCase& c : cases) {
    SCOPED_TRACE(c.unscaled ? "unscaled" : "game time");
    int calls = 0;
    Time::SetTimeScale(0);
    Tweens::DelayedCall(
        0.5f, [&] { ++calls; }, c.unscaled);
    world.StepFrames(4);
    EXPECT_EQ(calls, c.expectedCalls);
    Time::SetTimeScale(1);
    // Half a second of game time lets the frozen call fire and shows that the unscaled one does
    // not repeat. It also has to fire before this pass ends, as it holds a reference to the local
    // counter.
    world.StepFrames(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(SequenceTest, BuildingErrorsAreLoggedAndIgnored) {
  Debug::SetStderr(false);
  LogCapture log;
  Sequence* first = Tweens::NewSequence();
  Tween* move = Tweens::Move(Make("Box"), Vector3(1, 0, 0), 1);
  first->Append(move);
  Tweens::NewSequence()->Append(move);  // already placed
  first->Append(nullptr);
  // The first frame starts the sequence and so closes it to additions.
  world.Step();
  first->AppendInterval(1);  // too late: it has started
  Debug::SetStderr(true);
  EXPECT_EQ(log.Count("Sequence"), 3);
  // The refused steps leave the length at the single move's 1 second; the late interval would have
  // made it 2.
  EXPECT_FLOAT_EQ(first->duration(), 1.0f);
}

}  // namespace
}  // namespace engine
