/*
 * Runs coroutine routines and calls scheduled by method name on a World whose fixed clock advances
 * 0.1 s per frame, so a wait in seconds becomes a known number of Step calls. Worker writes what
 * it did into `log`, and the tests start something, step the world and compare the log.
 * StartRoutine already runs the body up to its first co_await, so expected counts include that
 * entry before the first Step. Types and methods are registered by name once for the suite,
 * because Invoke finds its target by string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A component whose routines and delayed calls write what they did into `log`.
class Worker : public Component {
 public:
  std::vector<std::string> log;
  bool gate = false;

  Routine Steps() {
    log.push_back("step 0");
    co_await NextFrame{};
    log.push_back("step 1");
    co_await WaitSeconds{0.5f};
    log.push_back("after 0.5 s");
  }
  Routine Unscaled() {
    co_await WaitUnscaled{0.2f};
    log.push_back("unscaled");
  }
  Routine Gated() {
    co_await WaitUntil{[this] { return gate; }};
    log.push_back("gate open");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
  // The frame number in the entry shows which frame delivered the call, not just that it came.
  void Ring() { log.push_back("ring at " + std::to_string(Time::frameCount())); }
  void Spawn() { log.push_back("spawn"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterType<Worker>("Worker");
    RegisterMethod("Ring", &Worker::Ring);
    RegisterMethod("Spawn", &Worker::Spawn);
  }
  World world{std::make_unique<FixedClock>(0.1)};
  // Members initialise in declaration order, so `world` has to stay above this line. The world
  // owns the component; this is a plain pointer that dangles once a test destroys it.
  Worker* worker = world.CreateObject("Worker")->AddComponent<Worker>();
};

using Lines = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerWait) {
  worker->StartRoutine(worker->Steps());
  EXPECT_EQ(worker->log, (Lines{"step 0"}));
  world.Step();
  EXPECT_EQ(worker->log, (Lines{"step 0", "step 1"}));
  world.StepFrames(4);  // 0.4 s of the 0.5 s wait
  EXPECT_EQ(worker->log.size(), 2u);
  // The wait began in frame 1, so frames 2 to 6 supply its 0.5 s, and this is frame 6.
  world.Step();
  EXPECT_EQ(worker->log.back(), "after 0.5 s");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsOnly) {
  worker->StartRoutine(worker->Steps());
  worker->StartRoutine(worker->Unscaled());
  world.Step();
  Time::SetTimeScale(0);
  // Frame 1 gave the unscaled wait 0.1 s of its 0.2 s and it finishes here, while the 0.5 s wait
  // gains nothing in ten frames.
  world.StepFrames(10);
  EXPECT_EQ(worker->log, (Lines{"step 0", "step 1", "unscaled"}));
  Time::SetTimeScale(1);
  world.StepFrames(5);
  EXPECT_EQ(worker->log.back(), "after 0.5 s");
}

TEST_F(RoutineTest, WaitUntilResumesOnceTheConditionHolds) {
  worker->StartRoutine(worker->Gated());
  world.StepFrames(3);
  EXPECT_TRUE(worker->log.empty());
  worker->gate = true;
  world.Step();
  EXPECT_EQ(worker->log, (Lines{"gate open"}));
}

TEST_F(RoutineTest, StopByHandleIsSafeOnStaleHandles) {
  RoutineHandle handle = worker->StartRoutine(worker->Forever());
  world.StepFrames(2);
  worker->StopRoutine(handle);
  // The handle is stale by now, and a second stop must do nothing.
  worker->StopRoutine(handle);
  world.StepFrames(2);
  // One tick inside StartRoutine and one in each of the two frames before the stop.
  EXPECT_EQ(worker->log.size(), 3u);
  EXPECT_FALSE(world.IsRoutineRunning(handle));
  worker->StopRoutine(RoutineHandle{});
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingDoesNot) {
  worker->StartRoutine(worker->Forever());
  worker->SetEnabled(false);
  world.Step();
  EXPECT_EQ(worker->log.size(), 2u);
  worker->gameObject()->SetActive(false);
  world.StepFrames(3);
  // Reactivating the object does not bring the routine back: deactivation ended it rather than
  // pausing it.
  worker->gameObject()->SetActive(true);
  world.StepFrames(3);
  EXPECT_EQ(worker->log.size(), 2u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefusedWithALogLine) {
  Debug::SetStderr(false);
  LogCapture log;
  worker->gameObject()->SetActive(false);
  EXPECT_FALSE(worker->StartRoutine(worker->Forever()));
  EXPECT_TRUE(worker->log.empty());
  EXPECT_TRUE(log.Contains("inactive"));
  Debug::SetStderr(true);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  worker->StartRoutine(worker->Forever());
  world.DestroyImmediate(worker->gameObject());
  world.StepFrames(3);  // a resumed routine would write into freed memory under ASan
  SUCCEED();
}

TEST_F(RoutineTest, PersistentRoutineOutlivesScenes) {
  struct Counter {
    static Routine Count(int* ticks) {
      for (;;) {
        ++*ticks;
        co_await NextFrame{};
      }
    }
  };
  int ticks = 0;
  RoutineHandle handle = world.StartPersistentRoutine(Counter::Count(&ticks));
  world.RemoveScene(worker->gameObject()->scene());
  world.StepFrames(3);
  // One tick at the start plus three frames, with the scene already gone.
  EXPECT_EQ(ticks, 4);
  // The routine holds a pointer to the local `ticks`, so it has to end before this scope does.
  world.StopRoutine(handle);
}

// ---------------------------------------------------------------- delayed calls by name

TEST_F(RoutineTest, InvokeRunsAfterGameTimeAndCanBeCancelled) {
  worker->Invoke("Ring", 0.3f);
  worker->Invoke("Spawn", 0.3f);
  EXPECT_TRUE(worker->IsInvoking("Ring"));
  worker->CancelInvoke("Spawn");
  EXPECT_FALSE(worker->IsInvoking("Spawn"));
  world.StepFrames(2);
  EXPECT_TRUE(worker->log.empty());
  world.Step();
  // At 0.1 s a frame, 0.3 s is reached in the third frame.
  EXPECT_EQ(worker->log, (Lines{"ring at 3"}));
  EXPECT_FALSE(worker->IsInvoking());
}

TEST_F(RoutineTest, InvokeFollowsGameTimeAndKeepsRunningWhenDisabled) {
  worker->Invoke("Spawn", 0.2f);
  worker->SetEnabled(false);
  Time::SetTimeScale(0);
  world.StepFrames(5);
  EXPECT_TRUE(worker->log.empty());
  Time::SetTimeScale(1);
  world.StepFrames(2);
  EXPECT_EQ(worker->log, (Lines{"spawn"}));
}

TEST_F(RoutineTest, InvokeRepeatingUntilCancelled) {
  worker->InvokeRepeating("Spawn", 0.1f, 0.2f);
  world.StepFrames(5);  // calls at 0.1, 0.3, 0.5
  EXPECT_EQ(worker->log.size(), 3u);
  worker->CancelInvoke();
  // Without the cancel, calls at 0.7 and 0.9 s would fall inside these frames.
  world.StepFrames(5);
  EXPECT_EQ(worker->log.size(), 3u);
}

TEST_F(RoutineTest, InvokeDiesWithItsComponent) {
  worker->Invoke("Spawn", 0.1f);
  Worker* other = world.CreateObject("Other")->AddComponent<Worker>();
  // The destroyed worker's log can't be read afterwards, so a second worker shows that calls are
  // still delivered.
  other->Invoke("Spawn", 0.1f);
  world.Destroy(worker);
  world.StepFrames(3);
  EXPECT_EQ(other->log, (Lines{"spawn"}));
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodIsLogged) {
  Debug::SetStderr(false);
  LogCapture log;
  worker->Invoke("Missing", 0);
  world.Step();
  EXPECT_TRUE(log.Contains("Worker.Missing couldn't be called"));
  Debug::SetStderr(true);
}

}  // namespace
}  // namespace engine
