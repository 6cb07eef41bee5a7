/*
 * Registers the animation data with the engine's type registry, tying the names used in content to
 * C++ members and enum values. The one public function runs four helpers in turn: enums, clip,
 * controller, component. Within that order each record is registered before the type that holds
 * it, down to the clip that a state refers to and the controller that the component refers to. The
 * strings are the content format, so changing one stops existing content from matching, while a
 * C++ member can be renamed freely if its string stays.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
namespace {

// These strings are what content writes for an enum field, for example "type": "Trigger" on a
// parameter, so the numeric order of the enumerators does not matter to content.
void RegisterEnums() {
  RegisterEnum<AnimationEventArgument>("AnimationEventArgument")
      .Value("None", AnimationEventArgument::None)
      .Value("Int", AnimationEventArgument::Int)
      .Value("Float", AnimationEventArgument::Float)
      .Value("String", AnimationEventArgument::String);
  RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode")
      .Value("If", AnimatorConditionMode::If)
      .Value("IfNot", AnimatorConditionMode::IfNot)
      .Value("Greater", AnimatorConditionMode::Greater)
      .Value("Less", AnimatorConditionMode::Less)
      .Value("Equals", AnimatorConditionMode::Equals)
      .Value("NotEqual", AnimatorConditionMode::NotEqual);
  RegisterEnum<AnimatorParameterType>("AnimatorParameterType")
      .Value("Float", AnimatorParameterType::Float)
      .Value("Int", AnimatorParameterType::Int)
      .Value("Bool", AnimatorParameterType::Bool)
      .Value("Trigger", AnimatorParameterType::Trigger);
  RegisterEnum<AnimatorUpdateMode>("AnimatorUpdateMode")
      .Value("Normal", AnimatorUpdateMode::Normal)
      .Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
}

// A clip: {"length": 1, "loop": false,
//          "curves": [{"path": "Panel", "type": "CanvasGroup", "property": "alpha",
//                      "curve": [[0, 0], [1, 1]]}],
//          "events": [{"time": 1, "functionName": "Deactivator"}]}
void RegisterClip() {
  // type and property together are the key that AnimatedProperties::Resolve looks up, and property
  // may end in a channel, as in "localPosition.x". An empty path means the animator's own object.
  RegisterType<CurveBinding>("CurveBinding")
      .Field("path", &CurveBinding::path)
      .Field("type", &CurveBinding::type)
      .Field("property", &CurveBinding::property)
      .Field("curve", &CurveBinding::curve);
  // argument selects which of the three parameter fields is passed to the method; the other two
  // are ignored, and None passes no value.
  RegisterType<AnimationEvent>("AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("argument", &AnimationEvent::argument)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("stringParameter", &AnimationEvent::stringParameter);
  RegisterType<AnimationClip, Asset>("AnimationClip")
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

// A controller: {"parameters": [{"name": "Show", "type": "Trigger"}],
//                "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
//                  {"name": "Hidden", "transitions": [{"destination": "Shown",
//                     "conditions": [{"mode": "If", "parameter": "Show"}]}]},
//                  {"name": "Shown", "clip": "anim/FadeIn.asset.json"}]}]}
void RegisterController() {
  // threshold counts only for Greater, Less, Equals and NotEqual; If and IfNot read the parameter
  // as a bool.
  RegisterType<AnimatorCondition>("AnimatorCondition")
      .Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
  // exitTime and offset are fractions of a clip's length, while duration is in seconds. A
  // transition with neither an exit time nor conditions is never taken.
  RegisterType<AnimatorTransition>("AnimatorTransition")
      .Field("destination", &AnimatorTransition::destination)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration)
      .Field("offset", &AnimatorTransition::offset);
  RegisterType<AnimatorState>("AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("transitions", &AnimatorState::transitions);
  // An empty defaultState starts the layer in its first state.
  RegisterType<AnimatorLayer>("AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("states", &AnimatorLayer::states)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
  RegisterType<AnimatorParameter>("AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat)
      .Field("defaultInt", &AnimatorParameter::defaultInt)
      .Field("defaultBool", &AnimatorParameter::defaultBool);
  // Destinations and default states are plain names, so no field can be judged alone; the check
  // therefore runs on the whole controller.
  RegisterType<AnimatorController, Asset>("AnimatorController")
      .Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers)
      .Check([](const AnimatorController& controller) { return controller.Problem(); });
}

// The calls are wrapped in lambdas that take a single string, since Animator::Play also accepts a
// layer and a start time, which are left at their defaults here.
void RegisterAnimator() {
  RegisterType<Animator, Component>("Animator")
      .Field("controller", &Animator::controller)
      .Field("updateMode", &Animator::updateMode)
      .Field("speed", &Animator::speed)
      .Call<std::string>("SetTrigger", [](Animator& animator,
                                          const std::string& name) { animator.SetTrigger(name); })
      .Call<std::string>(
          "ResetTrigger",
          [](Animator& animator, const std::string& name) { animator.ResetTrigger(name); })
      .Call<std::string>(
          "Play", [](Animator& animator, const std::string& state) { animator.Play(state); });
}

}  // namespace

void RegisterAnimTypes() {
  RegisterEnums();
  RegisterClip();
  RegisterController();
  RegisterAnimator();
}

}  // namespace engine
