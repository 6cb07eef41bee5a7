#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/MathTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Stands in for a pooled effect's element: its Deactivator ends the effect by switching its
// object off, and Note records the argument an event hands it.
class EffectElement : public Component {
 public:
  // Called from an animation event, so the object goes inactive while its own animator is being
  // stepped. The count shows whether the event fires again afterwards.
  void Deactivator() {
    ++deactivations;
    gameObject()->SetActive(false);
  }
  void Note(int value) { notes.push_back(value); }
  int deactivations = 0;
  std::vector<int> notes;
};

// Writes its object's name to a shared record when an event calls Mark.
class Recorder : public Component {
 public:
  // The record is shared by all recorders and not checked here, so a test must point it at a
  // vector before a frame can fire the event.
  void Mark() { record->push_back(gameObject()->name()); }
  static inline std::vector<std::string>* record = nullptr;
};

// Stands in for a UI component whose alpha the UI module will make animatable.
class Fader : public Component {
 public:
  float alpha = 1;
};

// An event calling `method` at `time`, with no argument or with an int.
AnimationEvent Event(float time, const char* method) {
  AnimationEvent event;
  event.time = time;
  event.functionName = method;
  return event;
}
AnimationEvent Event(float time, const char* method, int argument) {
  AnimationEvent event = Event(time, method);
  // The kind of argument has to be set along with the value, since Note is registered as taking an
  // int and Deactivator as taking nothing.
  event.argument = AnimationEventArgument::Int;
  event.intParameter = argument;
  return event;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The strings are the ones events and curves use: an
  // event named "Note" reaches EffectElement::Note, and a curve on "Fader" and "alpha" goes
  // through the reader and writer given here, which use one float each.
  static void SetUpTestSuite() {
    RegisterMethod<EffectElement>("Deactivator", &EffectElement::Deactivator);
    RegisterMethod<EffectElement, int>("Note", &EffectElement::Note);
    RegisterMethod<Recorder>("Mark", &Recorder::Mark);
    AnimatedProperties::Register<Fader>(
        "Fader", "alpha", {}, [](Fader& f, float* out) { out[0] = f.alpha; },
        [](Fader& f, const float* in) { f.alpha = in[0]; });
  }

  // The fixture owns the clip and hands out a borrowed pointer. Each clip has its own allocation,
  // so earlier pointers stay valid when the vector grows.
  AnimationClip* Clip(const std::string& name, float length, bool loop = false) {
    clips.push_back(std::make_unique<AnimationClip>());
    AnimationClip* clip = clips.back().get();
    clip->SetName(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
  }
  // The path leads from the animator's object down to the target by child names, such as
  // "Panel/Badge"; an empty path is the animator's own object. The property may name one
  // component, as in "localPosition.y".
  static void Curve(AnimationClip* clip, std::string path, std::string type, std::string property,
                    AnimationCurve curve) {
    clip->curves.push_back({std::move(path), std::move(type), std::move(property), curve});
  }
  // A null clip makes a state that poses nothing, which several tests use to watch transitions
  // alone or to let an animator rest.
  static AnimatorState State(std::string name, AnimationClip* clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = clip;
    return state;
  }
  // A transition that depends on a parameter and not on the clip's progress. The threshold matters
  // to the comparing modes; If and IfNot leave it at 0.
  static AnimatorTransition On(std::string destination, AnimatorConditionMode mode,
                               std::string parameter, float threshold = 0) {
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.conditions.push_back({mode, std::move(parameter), threshold});
    return transition;
  }
  // A transition with no condition, taken when the state reaches its end.
  static AnimatorTransition AtEnd(std::string destination) {
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.hasExitTime = true;
    transition.exitTime = 1;
    return transition;
  }
  // The controller is set after the component has been added, and may be null for a test of an
  // animator without one.
  Animator* MakeAnimated(const std::string& name, AnimatorController* controller) {
    GameObject* object = world.CreateObject(name);
    Animator* animator = object->AddComponent<Animator>();
    animator->controller = controller;
    return animator;
  }

  // A car: Idle until the trigger "Crash", then a one-second Crash that tilts the body and
  // pushes the wheel child out, back to Idle at its end.
  void BuildCar() {
    AnimationClip* idle = Clip("Idle", 1, true);
    // Constant takes a start time, an end time and a value, Linear a time and value for each end.
    // Keying y at 0 makes Idle visible in the pose, because it overwrites whatever y was before.
    Curve(idle, "", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, 0));
    AnimationClip* crash = Clip("Crash", 1);
    Curve(crash, "", "Transform", "localRotation.z", AnimationCurve::Linear(0, 0, 1, 90));
    Curve(crash, "Wheel", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2));
    car.parameters.push_back({"Crash", AnimatorParameterType::Trigger});
    AnimatorLayer base;
    base.states.push_back(State("Idle", idle));
    base.states.push_back(State("Crash", crash));
    base.defaultState = "Idle";
    // The first "Crash" is the destination state and the last is the trigger parameter; they only
    // share a name.
    base.states[0].transitions.push_back(On("Crash", AnimatorConditionMode::If, "Crash"));
    base.states[1].transitions.push_back(AtEnd("Idle"));
    // The layer is copied into the controller, so its states and transitions must be complete by
    // now; later changes go through car.layers.
    car.layers.push_back(base);
  }

  // Every Step is worth 0.25 seconds, a value floats hold exactly, so poses can be compared
  // without drift from the clock.
  World world{std::make_unique<FixedClock>(0.25)};
  std::vector<std::unique_ptr<AnimationClip>> clips;
  AnimatorController car;
};

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndExitTimeLeadsBack) {
  BuildCar();
  Animator* animator = MakeAnimated("Car", &car);
  Transform* wheel = world.CreateObject("Wheel")->transform();
  wheel->SetParent(animator->transform(), false);
  // Moves the car away from the Idle pose first, so that a y of 0 after the step can only come
  // from the animator.
  animator->transform()->SetLocalPosition(Vector3(0, 5, 0));
  world.Step();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(animator->transform()->localPosition(), Vector3(0, 0, 0));  // posed by Idle

  animator->SetTrigger("Crash");
  world.Step();
  EXPECT_EQ(animator->currentStateName(), "Crash");
  EXPECT_FALSE(animator->GetBool("Crash"));  // the transition used the trigger up
  // The frame that took the transition entered Crash at time 0. Two more reach 0.5 seconds, half
  // of the 90 degree tilt and half of the wheel's 2 units.
  world.StepFrames(2);
  EXPECT_TRUE(Near(animator->transform()->localEulerAngles(), Vector3(0, 0, 45), 1e-3f));
  EXPECT_TRUE(Near(wheel->localPosition(), Vector3(1, 0, 0)));
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-6f);

  world.StepFrames(2);  // the clip's end: back to Idle, and no second crash
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Four frames are a full second of Idle, long enough for a trigger left set to start another
  // crash.
  world.StepFrames(4);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnimationEventCallsTheMethodOnTheObjectsComponents) {
  AnimationClip* pop = Clip("Pop", 0.5f);
  Curve(pop, "", "Transform", "localScale.x", AnimationCurve::Linear(0, 0, 0.5f, 1));
  // The events are added out of time order on purpose of the check below: the one at 0 fires in
  // the first frame, the one at 0.5 in the second.
  pop->events.push_back(Event(0.5f, "Deactivator"));
  pop->events.push_back(Event(0.0f, "Note", 7));
  AnimatorController controller;
  AnimatorLayer base;
  base.states.push_back(State("Pop", pop));
  controller.layers.push_back(base);
  Animator* animator = MakeAnimated("Emoji", &controller);
  EffectElement* element = animator->gameObject()->AddComponent<EffectElement>();

  world.Step();
  EXPECT_EQ(element->notes, std::vector<int>{7});  // the event at the clip's start
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  world.Step();
  // The second frame lands exactly on the clip's length, and an event placed there must still
  // fire, although the clip does not loop.
  EXPECT_EQ(element->deactivations, 1);
  EXPECT_FALSE(animator->gameObject()->activeSelf());
  world.StepFrames(4);
  EXPECT_EQ(element->deactivations, 1);

  // Handed out again by its pool: played from the start, it ends itself once more.
  animator->gameObject()->SetActive(true);
  // Starts the clip at 0 again; without that the state would still be at its end. Two frames then
  // fire Note and Deactivator once more, giving a second 7 and a second count.
  animator->Play("Pop");
  world.StepFrames(2);
  EXPECT_EQ(element->deactivations, 2);
  EXPECT_EQ(element->notes, (std::vector<int>{7, 7}));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoopAndUnclaimedEventsAreLogged) {
  Debug::SetStderr(false);
  LogCapture log;
  AnimationClip* spin = Clip("Spin", 0.5f, true);
  spin->events.push_back(Event(0.25f, "Note", 1));
  // Sits exactly at the loop's seam, where it must fire once a loop, neither skipped nor doubled.
  spin->events.push_back(Event(0.5f, "NobodyHasThis"));
  AnimatorController controller;
  AnimatorLayer base;
  base.states.push_back(State("Spin", spin));
  controller.layers.push_back(base);
  Animator* animator = MakeAnimated("Indicator", &controller);
  EffectElement* element = animator->gameObject()->AddComponent<EffectElement>();
  // Four frames make one second. Note falls at 0.25 and 0.75, the unclaimed event at 0.5 and 1.0,
  // so each is due twice.
  world.StepFrames(4);  // two loops
  Debug::SetStderr(true);
  EXPECT_EQ(element->notes, (std::vector<int>{1, 1}));
  EXPECT_EQ(log.Count("animation event 'NobodyHasThis' has no receiver"), 2);
}

struct ConditionCase {
  const char* name;
  AnimatorParameter parameter;
  AnimatorConditionMode mode;
  float threshold;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*set)(Animator&);
  bool taken;
};

// Each kind of parameter gets one case that must move and one that must not, with the same value
// set in both. Speed at 0.75 against a threshold of 0.5 passes Greater and fails Less, so neither
// a transition that is always taken nor one that never is can pass.
TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndInts) {
  const ConditionCase cases[] = {
      {"bool set",
       {"Open", AnimatorParameterType::Bool},
       AnimatorConditionMode::If,
       0,
       [](Animator& a) { a.SetBool("Open", true); },
       true},
      {"bool not set",
       {"Open", AnimatorParameterType::Bool},
       AnimatorConditionMode::IfNot,
       0,
       [](Animator& a) { a.SetBool("Open", true); },
       false},
      {"float above",
       {"Speed", AnimatorParameterType::Float},
       AnimatorConditionMode::Greater,
       0.5f,
       [](Animator& a) { a.SetFloat("Speed", 0.75f); },
       true},
      {"float not below",
       {"Speed", AnimatorParameterType::Float},
       AnimatorConditionMode::Less,
       0.5f,
       [](Animator& a) { a.SetFloat("Speed", 0.75f); },
       false},
      {"int equal",
       {"Level", AnimatorParameterType::Int},
       AnimatorConditionMode::Equals,
       3,
       [](Animator& a) { a.SetInteger("Level", 3); },
       true},
      {"int other",
       {"Level", AnimatorParameterType::Int},
       AnimatorConditionMode::NotEqual,
       3,
       [](Animator& a) { a.SetInteger("Level", 3); },
       false},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorController controller;
    controller.parameters.push_back(c.parameter);
    // No default state is named, so the layer starts in its first state, A.
    AnimatorLayer base;
    base.states.push_back(State("A", nullptr));
    base.states.push_back(State("B", nullptr));
    base.states[0].transitions.push_back(On("B", c.mode, c.parameter.name, c.threshold));
    controller.layers.push_back(base);
    Animator* animator = MakeAnimated("Panel", &controller);
    c.set(*animator);
    world.Step();
    EXPECT_EQ(animator->currentStateName(), c.taken ? "B" : "A");
    // The controller belongs to this pass of the loop, so its animator has to go before a later
    // step could use it.
    world.DestroyImmediate(animator->gameObject());
  }
}

struct ClockCase {
  AnimatorUpdateMode mode;
  float expectedScale;
};

TEST_F(AnimatorTest, PlayFromTheStartOnTheAnimatorsClock) {
  AnimationClip* open = Clip("Open", 1);
  Curve(open, "", "Transform", "localScale.x", AnimationCurve::Linear(0, 0, 1, 1));
  Curve(open, "", "Transform", "localScale.y", AnimationCurve::Linear(0, 0, 1, 1));
  AnimationClip* close = Clip("Close", 1);
  Curve(close, "", "Transform", "localScale.x", AnimationCurve::Linear(0, 1, 1, 0));
  AnimatorController panel;
  AnimatorLayer base;
  base.states.push_back(State("Closed", nullptr));
  base.states.push_back(State("Open", open));
  base.states.push_back(State("Close", close));
  panel.layers.push_back(base);
  // After two frames the unscaled clock has reached 0.5 and the scale with it. The normal clock
  // stands still at time scale 0, so the expected 0 is the curve's value at the clip's start.
  const ClockCase cases[] = {{AnimatorUpdateMode::UnscaledTime, 0.5f},
                             {AnimatorUpdateMode::Normal, 0.0f}};
  for (const ClockCase& c : cases) {
    Animator* animator = MakeAnimated("Settings", &panel);
    animator->updateMode = c.mode;
    Time::SetTimeScale(0);  // the settings panel pauses the game as it opens
    animator->Play("Open");
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(animator->transform()->localScale().x, c.expectedScale);
    // The time scale is static and outlives this animator, so it goes back to 1 before the steps
    // after the loop.
    Time::SetTimeScale(1);
    world.DestroyImmediate(animator->gameObject());
  }
  Animator* animator = MakeAnimated("Settings", &panel);
  // Starts layer 0 half way through the clip; one frame later it is at 0.75.
  animator->Play("Open", 0, 0.5f);
  world.Step();
  EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 0.75f);
  animator->Play("Close");  // from its start, whatever Open had reached
  // Close runs from 1 down to 0, so one frame from its start gives 0.75. Had it carried on from
  // Open's 0.75, x would be 0 by now.
  world.Step();
  EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 0.75f);
  EXPECT_FLOAT_EQ(animator->transform()->localScale().y, 0.75f);  // Close leaves y as it was
}

TEST_F(AnimatorTest, CrossfadeBlendsFromTheOldPoseToTheNew) {
  AnimationClip* low = Clip("Low", 1, true);
  Curve(low, "", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, 0));
  AnimationClip* high = Clip("High", 1, true);
  Curve(high, "", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, 4));
  AnimatorController controller;
  controller.parameters.push_back({"Up", AnimatorParameterType::Trigger});
  AnimatorLayer base;
  base.states.push_back(State("Low", low));
  base.states.push_back(State("High", high));
  AnimatorTransition up = On("High", AnimatorConditionMode::If, "Up");
  // The fade takes four frames, which leaves room to look at the pose in the middle.
  up.duration = 1;
  base.states[0].transitions.push_back(up);
  controller.layers.push_back(base);
  Animator* animator = MakeAnimated("Lift", &controller);
  world.Step();
  animator->SetTrigger("Up");
  world.Step();  // the fade begins
  EXPECT_TRUE(animator->IsInTransition());
  // The frame that took the transition began the fade at 0. Two more bring it to 0.5, half way
  // between Low's 0 and High's 4, and the next two complete it.
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(animator->transform()->localPosition().y, 2.0f);
  world.StepFrames(2);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->currentStateName(), "High");
  EXPECT_FLOAT_EQ(animator->transform()->localPosition().y, 4.0f);
}

TEST_F(AnimatorTest, ActivationAndRegisteredPropertiesOfChildren) {
  AnimationClip* show = Clip("Show", 1);
  // Activation is animated as a number and read as on or off: 0.25 leaves the badge off and 0.75
  // switches it on.
  Curve(show, "Panel/Badge", "GameObject", "active", AnimationCurve::Linear(0, 0, 1, 1));
  Curve(show, "Panel", "Fader", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  AnimatorController controller;
  AnimatorLayer base;
  base.states.push_back(State("Show", show));
  controller.layers.push_back(base);
  Animator* animator = MakeAnimated("Hud", &controller);
  GameObject* panel = world.CreateObject("Panel");
  panel->transform()->SetParent(animator->transform(), false);
  Fader* fader = panel->AddComponent<Fader>();
  GameObject* badge = world.CreateObject("Badge");
  badge->transform()->SetParent(panel->transform(), false);
  world.Step();
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FLOAT_EQ(fader->alpha, 0.25f);
  // The badge is inactive by now, yet its curve must still reach it, or it could never be switched
  // on again.
  world.StepFrames(2);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FLOAT_EQ(fader->alpha, 0.75f);
}

TEST_F(AnimatorTest, MistakesAreLoggedWithTheObjectAndName) {
  Debug::SetStderr(false);
  LogCapture log;
  // No frame is stepped in this test: the calls alone must produce the messages, including those
  // about the Broken clip, whose state is never entered.
  BuildCar();
  AnimationClip* broken = Clip("Broken", 1);
  Curve(broken, "Nowhere", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 1));
  Curve(broken, "", "Transform", "localPosition.w", AnimationCurve::Constant(0, 1, 1));
  car.layers[0].states.push_back(State("Broken", broken));
  Animator* animator = MakeAnimated("Car", &car);
  animator->SetTrigger("Honk");
  // Crash exists, but as a trigger, so this reports the wrong type where Honk reports a missing
  // name.
  animator->SetFloat("Crash", 1);
  animator->Play("Fly");
  Animator* bare = MakeAnimated("Bare", nullptr);
  bare->SetBool("Open", true);
  Debug::SetStderr(true);
  EXPECT_TRUE(log.Contains("Animator on 'Car': parameter 'Honk' does not exist"));
  EXPECT_TRUE(log.Contains("Animator on 'Car': parameter 'Crash' is not a float"));
  EXPECT_TRUE(log.Contains("Animator on 'Car': state 'Fly' not found in layer 0"));
  EXPECT_TRUE(log.Contains("clip 'Broken' animates Transform.localPosition.x at 'Nowhere'"));
  EXPECT_TRUE(log.Contains("Transform.localPosition.w at '', an unknown property"));
  EXPECT_TRUE(log.Contains("Animator on 'Bare': SetBool needs a controller"));
}

TEST_F(AnimatorTest, AnimatorPosesAfterTweensAndStopsWithItsObject) {
  BuildCar();
  Animator* animator = MakeAnimated("Car", &car);
  world.CreateObject("Wheel")->transform()->SetParent(animator->transform(), false);
  // The tween and the Idle clip both write the local position in the same frame. A y of exactly 0
  // shows that the animator wrote last.
  Tweens::MoveLocal(animator->transform(), Vector3(0, 3, 0), 1);
  world.Step();
  EXPECT_EQ(animator->transform()->localPosition().y, 0.0f);  // the Idle pose wins
  // The tween has run a quarter of its second, so the frames that follow also meet a tween whose
  // target is gone.
  world.DestroyImmediate(animator->gameObject());
  world.StepFrames(2);  // nothing reaches the destroyed animator
}

TEST_F(AnimatorTest, ClonedAnimatorPlaysItsOwnCopy) {
  BuildCar();
  Animator* original = MakeAnimated("Car", &car);
  Transform* wheel = world.CreateObject("Wheel")->transform();
  wheel->SetParent(original->transform(), false);
  world.Step();
  GameObject* copy = world.Clone(*original->gameObject());
  Animator* cloned = copy->GetComponent<Animator>();
  cloned->SetTrigger("Crash");
  // The first frame takes the transition and the next two reach 0.5 seconds, putting the copy's
  // wheel at 1. Both animators use the same controller, so the original staying in Idle shows that
  // triggers and current states are kept per animator.
  world.StepFrames(3);
  EXPECT_EQ(original->currentStateName(), "Idle");
  EXPECT_EQ(cloned->currentStateName(), "Crash");
  EXPECT_TRUE(Near(copy->transform()->Find("Wheel")->localPosition(), Vector3(1, 0, 0)));
  EXPECT_EQ(wheel->localPosition(), Vector3(0, 0, 0));
}

// An animator at rest in a clipless state, and what must wake it.
struct WakeCase {
  const char* name;
  AnimatorParameter parameter;
  AnimatorConditionMode mode;  // of the transition from the clipless state to "Shown"
  float threshold;
  // Makes sure the condition is unmet before the rest begins. The "trigger reset" case needs Hold
  // set, because IfNot passes when it is clear; the rebind case turns off a bool whose default is
  // on, so that Rebind can turn it on again.
  void (*settle)(Animator&);  // before the first frame, so the animator rests
  // The one call that must end the rest. Where it plays or crossfades, the condition stays unmet,
  // so only the call itself can lead to Shown.
  void (*wake)(Animator&);
};

TEST_F(AnimatorTest, AnAnimatorRestingInAClipLessStateWakesForWhateverMayMoveIt) {
  const auto none = [](Animator&) {};
  const WakeCase cases[] = {
      {"trigger",
       {"Go"},
       AnimatorConditionMode::If,
       0,
       none,
       [](Animator& a) { a.SetTrigger("Go"); }},
      {"bool",
       {"Open", AnimatorParameterType::Bool},
       AnimatorConditionMode::If,
       0,
       none,
       [](Animator& a) { a.SetBool("Open", true); }},
      {"float",
       {"Speed", AnimatorParameterType::Float},
       AnimatorConditionMode::Greater,
       0.5f,
       none,
       [](Animator& a) { a.SetFloat("Speed", 0.75f); }},
      {"int",
       {"Level", AnimatorParameterType::Int},
       AnimatorConditionMode::Equals,
       3,
       none,
       [](Animator& a) { a.SetInteger("Level", 3); }},
      {"trigger reset",
       {"Hold"},
       AnimatorConditionMode::IfNot,
       0,
       [](Animator& a) { a.SetTrigger("Hold"); },
       [](Animator& a) { a.ResetTrigger("Hold"); }},
      {"played", {"Go"}, AnimatorConditionMode::If, 0, none, [](Animator& a) { a.Play("Shown"); }},
      {"crossfaded",
       {"Go"},
       AnimatorConditionMode::If,
       0,
       none,
       [](Animator& a) { a.CrossFade("Shown", 0.25f); }},
      {"rebound to its defaults",
       {"Open", AnimatorParameterType::Bool, 0, 0, true},
       AnimatorConditionMode::If,
       0,
       [](Animator& a) { a.SetBool("Open", false); },
       [](Animator& a) { a.Rebind(); }},
      {"switched off and on",
       {"Go"},
       AnimatorConditionMode::If,
       0,
       none,
       [](Animator& a) {
         // Switching off and on takes the animator out of the running ones and back in; the
         // trigger afterwards shows that it still responds.
         a.gameObject()->SetActive(false);
         a.gameObject()->SetActive(true);
         a.SetTrigger("Go");
       }},
  };
  AnimationClip* shown = Clip("Shown", 1, true);
  Curve(shown, "", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, 3));
  const AnimatorSystem& system = world.Service<AnimatorSystem>();
  for (const WakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorController controller;
    controller.parameters.push_back(c.parameter);
    AnimatorLayer base;
    base.states.push_back(State("Hidden", nullptr));
    base.states.push_back(State("Shown", shown));
    base.states[0].transitions.push_back(On("Shown", c.mode, c.parameter.name, c.threshold));
    controller.layers.push_back(base);
    Animator* animator = MakeAnimated("Badge", &controller);
    c.settle(*animator);
    world.StepFrames(3);
    ASSERT_EQ(animator->currentStateName(), "Hidden");
    // Exactly one, because every earlier pass destroyed its animator. Without this check the case
    // could pass with an animator that never rested.
    ASSERT_EQ(system.restingCount(), 1);
    c.wake(*animator);
    // A frame is also as long as the crossfade case's 0.25 second fade, so that case must be at
    // the full height of 3 too.
    world.Step();  // one frame: a rest delays nothing
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(animator->transform()->localPosition().y, 3.0f);
    EXPECT_EQ(system.restingCount(), 0);
    world.DestroyImmediate(animator->gameObject());
  }
}

TEST_F(AnimatorTest, OnlyAClipLessStateWithNothingToTakeRests) {
  AnimationClip* idle = Clip("Idle", 1, true);
  Curve(idle, "", "Transform", "localPosition.y", AnimationCurve::Constant(0, 1, 0));
  AnimatorController controller;
  AnimatorLayer base;
  base.states.push_back(State("Start", nullptr));
  base.states.push_back(State("Idle", idle));
  base.states[0].transitions.push_back(AtEnd("Idle"));  // a clipless state is at its end
  controller.layers.push_back(base);
  AnimatorLayer still;  // a second layer that holds still does not keep the first awake
  still.states.push_back(State("Still", nullptr));
  controller.layers.push_back(still);
  Animator* animator = MakeAnimated("Car", &controller);
  // Start has no clip but does have a transition it can take, so it must move on to Idle instead
  // of resting.
  world.StepFrames(3);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->transform()->SetLocalPosition(Vector3(0, 5, 0));
  world.Step();
  EXPECT_EQ(animator->transform()->localPosition().y, 0.0f);  // the loop still poses
  // Rest is counted for a whole animator: the second layer has nothing to do, but the looping
  // first layer keeps the animator awake.
  EXPECT_EQ(world.Service<AnimatorSystem>().restingCount(), 0);
}

TEST_F(AnimatorTest, WokenAnimatorsRunInTheOrderTheyWereEnabled) {
  AnimationClip* pop = Clip("Pop", 1);
  // An event at time 0 fires in the clip's first frame, so one step records the order in which the
  // animators ran.
  pop->events.push_back(Event(0, "Mark"));
  AnimatorController controller;
  AnimatorLayer base;
  base.states.push_back(State("Wait", nullptr));
  base.states.push_back(State("Pop", pop));
  controller.layers.push_back(base);
  std::vector<std::string> record;
  Recorder::record = &record;
  std::vector<Animator*> animators;
  for (const char* name : {"First", "Second", "Third"}) {
    animators.push_back(MakeAnimated(name, &controller));
    animators.back()->gameObject()->AddComponent<Recorder>();
  }
  world.StepFrames(2);  // all three rest
  // Wakes them from Third to First, so running in the order of waking would give a reversed
  // record.
  for (auto at = animators.rbegin(); at != animators.rend(); ++at) (*at)->Play("Pop");
  world.Step();
  // The record is local to this test, so the static pointer is cleared before the vector goes
  // away.
  Recorder::record = nullptr;
  EXPECT_EQ(record, (std::vector<std::string>{"First", "Second", "Third"}));
}

}  // namespace
}  // namespace engine
