/*
 * Pins down the order in which a World calls its components and hooks, and what creation,
 * activation, destruction, cloning, reparenting and scene removal do to that order. Probe
 * components and test hooks append to one journal owned by the fixture; a test sets up objects,
 * calls Step and compares what Take returns. Take also empties the journal, so each comparison
 * covers just what happened since the last one. The fixture's clock advances 0.02 s per frame,
 * which is also the fixed step, unless a test passes its own delta to Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Writes every callback it receives into a shared journal as "name.Callback".
class Probe : public Component {
 public:
  // Static because the world creates the probes and gives them no link to the fixture. It points
  // at the running test's journal and is null between tests.
  static std::vector<std::string>* journal;
  // Lets a test act from inside Update, after the entry has been written.
  std::function<void(Probe&)> onUpdate;

  void Note(const char* call) {
    // The null check matters at teardown: TearDown clears the pointer before the fixture's world
    // is destroyed, so callbacks made by that destruction write nothing.
    if (journal) journal->push_back(name() + "." + call);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTransformParentChanged() override { Note("OnTransformParentChanged"); }
};
std::vector<std::string>* Probe::journal = nullptr;

// A component with no per-frame calls at all.
class Quiet : public Component {};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() { Probe::journal = &journal; }
  void TearDown() override { Probe::journal = nullptr; }

  Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
    GameObject* object = world.CreateObject(name);
    // The parent is set before the Probe is added, so this move leaves no OnTransformParentChanged
    // in the journal.
    if (parent) object->transform()->SetParent(parent, false);
    return object->AddComponent<Probe>();
  }
  // The journal entries that start with the prefix, and clears the journal.
  std::vector<std::string> Take(const std::string& prefix = "") {
    std::vector<std::string> taken;
    for (const std::string& entry : journal) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test; an empty prefix matches each entry.
      if (entry.rfind(prefix, 0) == 0) taken.push_back(entry);
    }
    // Entries that did not match are dropped too, so a filtered Take can't be followed by one for
    // another prefix.
    journal.clear();
    return taken;
  }

  std::vector<std::string> journal;
  // Declared after `journal` and therefore destroyed before it.
  World world{std::make_unique<FixedClock>(0.02)};
};

using Lines = std::vector<std::string>;

TEST_F(WorldTest, NewComponentGetsCreationCallsAtOnceAndStartInTheNextFrame) {
  MakeProbe("A");
  EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
  world.Step();
  // FixedUpdate is missing from the first frame because fixed steps come before Start in a frame
  // and reach only started components.
  EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(WorldTest, ObjectMadeDuringUpdateStartsInTheFollowingFrame) {
  Probe* maker = MakeProbe("Maker");
  bool made = false;
  // The maker updates again in the second frame, and the flag keeps it from making another child.
  maker->onUpdate = [&](Probe&) {
    if (!made) MakeProbe("Child");
    made = true;
  };
  world.Step();
  Lines first = Take("Child");
  // Awake and OnEnable ran inside AddComponent, but the child joins neither Update nor LateUpdate
  // of the frame that made it.
  EXPECT_EQ(first, (Lines{"Child.Awake", "Child.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take("Child"), (Lines{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(WorldTest, FrameHooksRunAtTheirPlaceInTheFrame) {
  Probe* probe = MakeProbe("P");
  // Uses up the frame with Start, so the one compared below is an ordinary frame.
  world.Step();
  Take();
  auto note = [this](const char* what) { return [this, what] { journal.push_back(what); }; };
  // The hooks are added in the reverse of the expected order, so registration order can't produce
  // the right result by chance.
  world.AddHook(FramePhase::Render, note("Render"));
  world.AddHook(FramePhase::CameraBrain, note("CameraBrain"));
  world.AddHook(FramePhase::Tweens, note("Tweens"));
  world.AddHook(FramePhase::Timers, note("Timers"));
  world.AddHook(FramePhase::SceneActivation, note("SceneActivation"));
  world.AddHook(FramePhase::FixedStep, note("FixedStep"));
  world.AddHook(FramePhase::Input, note("Input"));
  (void)probe;
  world.Step(0.02);
  // The FixedStep hook follows the components' FixedUpdate, and Timers and Tweens fall between
  // Update and LateUpdate.
  EXPECT_EQ(Take(), (Lines{"Input", "P.FixedUpdate", "FixedStep", "SceneActivation", "P.Update",
                           "Timers", "Tweens", "P.LateUpdate", "CameraBrain", "Render"}));
}

TEST_F(WorldTest, HooksRunByOrderAndMayAddHooksWhileTheirPhaseRuns) {
  auto note = [this](const char* what) { return [this, what] { journal.push_back(what); }; };
  world.AddHook(FramePhase::SceneActivation, note("late"), 100);
  world.AddHook(FramePhase::SceneActivation, [&] {
    journal.push_back("adder");
    // True only in the first frame. In the second, "early" has been written before the adder runs,
    // so the journal already holds two entries and nothing more is added.
    if (journal.size() == 1) {
      // Enough additions to make a growing list move its storage while one of its own hooks is
      // still running.
      for (int i = 0; i < 64; ++i) world.AddHook(FramePhase::SceneActivation, [] {});
      world.AddHook(FramePhase::SceneActivation, note("added"));
      world.AddHook(FramePhase::SceneActivation, note("early"), -5);
    }
  });
  world.Step();
  // "added" sorts after the running hook and still gets its turn in this pass. The place for order
  // -5 has already gone by, so "early" waits for the next frame. "late" comes last by its order of
  // 100, although it was added first.
  EXPECT_EQ(Take(), (Lines{"adder", "added", "late"}));
  world.Step();
  EXPECT_EQ(Take(), (Lines{"early", "adder", "added", "late"}));
}

TEST_F(WorldTest, AFrameHookRunsWhileItsHandleHoldsIt) {
  int runs = 0;
  auto count = [&runs] { ++runs; };
  FrameHook hook(world, FramePhase::Timers, HookOrder::kReactiveTimers, count);
  world.Step();
  EXPECT_EQ(runs, 1);
  FrameHook copy = hook;  // holds no hook of its own
  FrameHook moved = std::move(hook);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(hook);
  world.Step();
  // One more run, not two or three: moving passes on the same hook, and the copy and the emptied
  // source hold none.
  EXPECT_EQ(runs, 2);
  // Assigning over a live handle must remove the hook it held; otherwise the next frame would
  // count twice.
  moved = FrameHook(world, FramePhase::Timers, HookOrder::kReactiveTimers, count);
  world.Step();
  EXPECT_EQ(runs, 3);  // the replaced hook is gone, the new one runs
  {
    FrameHook scoped(world, FramePhase::Render, HookOrder::kRenderer, count);
    world.Step();
    // Two hooks ran once each, taking the count from 3 to 5. The scoped one is removed at the
    // closing brace.
    EXPECT_EQ(runs, 5);
  }
  moved.Reset();
  // Both hooks are gone now, one by scope and one by Reset, so the count stays at 5.
  world.Step();
  EXPECT_EQ(runs, 5);
}

TEST_F(WorldTest, DeactivationCascadesThroughTheSubtreeAndBack) {
  Probe* parent = MakeProbe("Parent");
  Probe* child = MakeProbe("Child", parent->transform());
  Probe* hidden = MakeProbe("Hidden", parent->transform());
  // Hidden is switched off by its own flag, separately from what happens to its parent.
  hidden->gameObject()->SetActive(false);
  world.Step();
  Take();

  parent->gameObject()->SetActive(false);
  // Hidden has no entry because it was already inactive.
  EXPECT_EQ(Take(), (Lines{"Parent.OnDisable", "Child.OnDisable"}));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  // activeSelf is the object's own flag and survives the parent's change; activeInHierarchy also
  // depends on the ancestors.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  world.Step();
  EXPECT_TRUE(Take().empty());

  parent->gameObject()->SetActive(true);
  // Hidden stays off when its parent returns, since its own flag is still false.
  EXPECT_EQ(Take(), (Lines{"Parent.OnEnable", "Child.OnEnable"}));
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"Hidden.OnEnable"}));
}

TEST_F(WorldTest, ComponentOnInactiveObjectWaitsForActivationToAwake) {
  GameObject* object = world.CreateObject("Late");
  object->SetActive(false);
  object->AddComponent<Probe>();
  world.Step();
  EXPECT_TRUE(Take().empty());
  object->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"Late.Awake", "Late.OnEnable"}));
}

TEST_F(WorldTest, DisabledComponentGetsNoFrameCallsButAwakes) {
  GameObject* object = world.CreateObject("D");
  // With the object inactive, the probe can be disabled before it awakes. On an active object,
  // AddComponent would already have called OnEnable.
  object->SetActive(false);
  Probe* probe = object->AddComponent<Probe>();
  probe->SetEnabled(false);
  object->SetActive(true);
  world.Step();
  // Awake follows the object's activation, whatever the component's own enabled flag says;
  // OnEnable and Start wait until it is enabled.
  EXPECT_EQ(Take(), (Lines{"D.Awake"}));
  probe->SetEnabled(true);
  world.Step();
  Lines lines = Take();
  EXPECT_EQ(lines.front(), "D.OnEnable");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "D.Start"), lines.end());
}

TEST_F(WorldTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
  Probe* probe = MakeProbe("Doomed");
  Handle<Probe> handle(probe);
  Handle<GameObject> object(probe->gameObject());
  world.Step();
  Take();
  world.Destroy(probe->gameObject());
  // Destroy has only queued the object: until the frame ends, handles and searches still find it.
  EXPECT_TRUE(handle);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), probe);
  world.Step();
  // The doomed object gets one more full frame, and its shutdown calls come after LateUpdate.
  EXPECT_EQ(Take(), (Lines{"Doomed.FixedUpdate", "Doomed.Update", "Doomed.LateUpdate",
                           "Doomed.OnDisable", "Doomed.OnDestroy"}));
  // From here `probe` dangles. It is the handles that notice the destruction, the component's as
  // well as the object's.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(WorldTest, ImmediateDestroyLeavesEverySearchAtOnce) {
  Probe* parent = MakeProbe("Parent");
  Probe* child = MakeProbe("Child", parent->transform());
  Handle<Probe> childHandle(child);
  // Fetched now, because the parent can't be asked for its scene once it is destroyed.
  Scene* scene = parent->gameObject()->scene();
  world.DestroyImmediate(parent->gameObject());
  // The whole subtree is disabled before the first OnDestroy, parent before child in both rounds.
  // The creation calls are still listed because nothing cleared the journal.
  EXPECT_EQ(Take(),
            (Lines{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable",
                   "Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"}));
  EXPECT_FALSE(childHandle);
  EXPECT_TRUE(world.FindObjectsOfType<Probe>(true).empty());
  EXPECT_EQ(scene->rootCount(), 0);
  world.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(WorldTest, DestroyingOneComponentKeepsTheObject) {
  Probe* probe = MakeProbe("Host");
  Quiet* quiet = probe->gameObject()->AddComponent<Quiet>();
  Handle<Probe> probeHandle(probe);
  world.Destroy(probe);
  world.Step();
  EXPECT_FALSE(probeHandle);
  EXPECT_TRUE(quiet->alive());
  EXPECT_EQ(quiet->GetComponent<Probe>(), nullptr);
  // The two left are Quiet and the object's transform.
  EXPECT_EQ(quiet->gameObject()->components().size(), 2u);
}

TEST_F(WorldTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Debug::SetStderr(false);
  LogCapture log;
  Probe* bad = MakeProbe("Bad");
  Probe* good = MakeProbe("Good");
  // Bad is created first and throws in Update; Good must still get through to its LateUpdate in
  // the same frame.
  bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
  world.Step();
  EXPECT_TRUE(log.Contains("Exception in"));
  EXPECT_TRUE(log.Contains("boom"));
  Lines lines = Take("Good.");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Good.LateUpdate"), lines.end());
  (void)good;
  Debug::SetStderr(true);
}

TEST_F(WorldTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  a->transform()->SetPosition(Vector3(10, 0, 0));
  b->transform()->SetPosition(Vector3(1, 2, 3));
  Take();
  b->transform()->SetParent(a->transform(), true);
  EXPECT_EQ(Take(), (Lines{"B.OnTransformParentChanged"}));
  EXPECT_NEAR(b->transform()->position().x, 1, 1e-5);
  // A stands at x = 10, so keeping B at world x = 1 takes a local x of 1 - 10 = -9.
  EXPECT_NEAR(b->transform()->localPosition().x, -9, 1e-5);
  b->transform()->SetParent(nullptr, false);
  // Now the local x of -9 is kept, and without a parent it becomes the world x.
  EXPECT_NEAR(b->transform()->position().x, -9, 1e-5);
  EXPECT_EQ(a->gameObject()->scene()->rootCount(), 2);
}

TEST_F(WorldTest, ParentingUnderAnInactiveObjectDisables) {
  Probe* box = MakeProbe("Box");
  Probe* item = MakeProbe("Item");
  box->gameObject()->SetActive(false);
  Take();
  item->transform()->SetParent(box->transform());
  // The component is disabled before it hears about its new parent.
  EXPECT_EQ(Take(), (Lines{"Item.OnDisable", "Item.OnTransformParentChanged"}));
  EXPECT_FALSE(item->gameObject()->activeInHierarchy());
}

TEST_F(WorldTest, SearchesFollowSceneAndHierarchyOrder) {
  Probe* first = MakeProbe("First");
  Probe* nested = MakeProbe("Nested", first->transform());
  Probe* second = MakeProbe("Second");
  Probe* off = MakeProbe("Off", second->transform());
  off->gameObject()->SetActive(false);
  EXPECT_EQ(world.FindObjectsOfType<Probe>(), (std::vector<Probe*>{first, nested, second}));
  EXPECT_EQ(world.FindObjectsOfType<Probe>(true),
            (std::vector<Probe*>{first, nested, second, off}));
  // Searches through children and through parents both begin with the object itself.
  EXPECT_EQ(second->GetComponentInChildren<Probe>(), second);
  // Off is inactive and is still found when the search starts from it.
  EXPECT_EQ(off->GetComponentInParent<Probe>(), off);
  EXPECT_EQ(second->gameObject()->GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(second->gameObject()->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(first->transform()->Find("Nested"), nested->transform());
  // The single search takes the first of the same order.
  EXPECT_EQ(world.FindObjectOfType<Probe>(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), second) << "an inactive subtree is passed over";
  EXPECT_EQ(world.FindObjectOfType<Probe>(true), first);
}

TEST_F(WorldTest, CloneCopiesTheSubtreeAndStartsIt) {
  Probe* original = MakeProbe("Crate");
  MakeProbe("Lid", original->transform());
  original->transform()->SetLocalPosition(Vector3(4, 0, 0));
  Take();
  GameObject* copy = world.Clone(*original->gameObject());
  // Only the copied root gets the suffix, and it has it before Awake runs, as the journal names
  // below show; the child is still called Lid.
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->transform()->childCount(), 1);
  EXPECT_NEAR(copy->transform()->position().x, 4, 1e-5);
  EXPECT_EQ(Take(),
            (Lines{"Crate(Clone).Awake", "Crate(Clone).OnEnable", "Lid.Awake", "Lid.OnEnable"}));
}

TEST_F(WorldTest, CloneKeepsInactiveChildrenInactive) {
  Probe* original = MakeProbe("Crate");
  Probe* lid = MakeProbe("Lid", original->transform());
  lid->gameObject()->SetActive(false);
  Take();
  GameObject* copy = world.Clone(*original->gameObject());
  EXPECT_FALSE(copy->child(0)->activeInHierarchy());
  // The copied lid has not awoken: its Awake waits for its first activation, as it does for a
  // component added to an inactive object.
  EXPECT_EQ(Take(), (Lines{"Crate(Clone).Awake", "Crate(Clone).OnEnable"}));
  copy->child(0)->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"Lid.Awake", "Lid.OnEnable"}));
}

TEST_F(WorldTest, RemovingASceneDestroysItsObjectsButNotMovedOnes) {
  Scene* level = world.CreateScene("Level");
  GameObject* stays = world.CreateObject("Stays", level);
  stays->AddComponent<Probe>();
  GameObject* moves = world.CreateObject("Moves", level);
  moves->AddComponent<Probe>();
  Scene* keep = world.CreateScene("Keep");
  // Has to come before RemoveScene, which destroys whatever still belongs to the level.
  world.MoveObjectToScene(moves, keep);
  Take();
  world.RemoveScene(level);
  EXPECT_EQ(Take(), (Lines{"Stays.OnDisable", "Stays.OnDestroy"}));
  EXPECT_EQ(world.FindScene("Level"), nullptr);
  EXPECT_EQ(moves->scene(), keep);
  EXPECT_TRUE(moves->alive());
}

// ---------------------------------------------------------------- clocks

TEST_F(WorldTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTime) {
  world.Step(0.1);
  Time::SetTimeScale(0);
  world.Step(0.1);
  EXPECT_FLOAT_EQ(Time::time(), 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
  // A frozen frame is still counted.
  EXPECT_EQ(Time::frameCount(), 2);
  Time::SetTimeScale(0.5f);
  world.Step(0.1);
  // Half speed turns the third 0.1 s into 0.05 s, added to the 0.1 s from before the freeze.
  EXPECT_FLOAT_EQ(Time::time(), 0.15f);
}

TEST_F(WorldTest, FixedStepsCatchUpWithGameTime) {
  struct Counter : Component {
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // During a fixed step deltaTime reports the step's length, 0.02, and not the frame's 0.05 or
      // 0.01.
      seenDelta = Time::deltaTime();
    }
  };
  auto* counter = world.CreateObject("C")->AddComponent<Counter>();
  world.Step(0.0);   // first-frame call; fixed steps only reach started components
  world.Step(0.05);  // 2 steps, 0.01 left over
  world.Step(0.01);  // reaches 0.06: 1 more
  EXPECT_EQ(counter->steps, 3);
  EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
  world.Step(10.0);  // a long stall is capped at a third of a second of game time
  // A third of a second holds 16 whole steps of 0.02 s (0.32 s), and the earlier frames left no
  // remainder that could add another.
  EXPECT_EQ(counter->steps, 3 + 16);
}

}  // namespace
}  // namespace engine
