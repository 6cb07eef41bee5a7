/*
 * Plays a controller's state machine on a scene object: each step moves the layers' clocks, fires
 * clip events, takes transitions and then writes one blended pose. Binding comes first and turns
 * the controller's names into indices and pointers, and it is redone whenever the controller field
 * points to another asset. Events and property writes run game code that may destroy, disable or
 * rebind the animator, so a handle and a generation number are checked after such calls before
 * members are touched again. An animator with nothing left to change rests until Wake is called.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A looping clip passed through more often than this in one frame fires its events this
// many times only.
constexpr int kMaxEventCycles = 64;

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "a float";
    case AnimatorParameterType::Int:
      return "an int";
    case AnimatorParameterType::Bool:
      return "a bool";
    case AnimatorParameterType::Trigger:
      return "a trigger";
  }
  return "a parameter";
}

// None ends up as monostate, the empty alternative of the argument variant.
MethodArg ArgumentOf(const AnimationEvent& event) {
  switch (event.argument) {
    case AnimationEventArgument::Int:
      return event.intParameter;
    case AnimationEventArgument::Float:
      return event.floatParameter;
    case AnimationEventArgument::String:
      return event.stringParameter;
    case AnimationEventArgument::None:
      break;
  }
  return std::monostate{};
}

}  // namespace

// Copies only the authored settings. Bindings and playback are left out because they point at
// objects under the original; the copy binds to its own hierarchy on first use.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      updateMode(other.updateMode),
      speed(other.speed) {}

void Animator::OnEnable() {
  // OnDisable leaves listed_ set, so disabling and enabling again does not add a second entry to
  // the system.
  if (listed_) return;
  listed_ = true;
  gameObject()->world().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  Wake();
}

void Animator::Wake() {
  // Counted even when awake, because Advance compares the count to notice a change made while it
  // was running.
  ++wakes_;
  if (!resting_) return;
  resting_ = false;
  if (listed_ && system_) system_->Wake(slot_);
}

std::string Animator::Describe() const {
  return "Animator on '" + gameObject()->name() + "'";
}

// ---------------------------------------------------------------- binding

bool Animator::EnsureBound(const char* what) {
  // Binding is lazy: a changed controller field takes effect at the next call that needs it.
  // Advance passes a null `what`, so an animator without a controller stays quiet each frame,
  // whereas a named call logs.
  AnimatorController* wanted = controller.get();
  if (wanted != bound_) Bind(wanted);
  if (bound_) return true;
  if (what) Debug::Log(Describe() + ": " + what + " needs a controller");
  return false;
}

void Animator::Rebind() {
  Bind(controller.get());
}

void Animator::Bind(AnimatorController* wanted) {
  Wake();
  bound_ = wanted;
  // Tells any step still on the call stack that its indices and references are out of date;
  // StillPlaying compares this number.
  ++generation_;
  parameters_.clear();
  // Emptied before the clips are bound, since BindClip fills targets_ and stores indices into it.
  targets_.clear();
  clips_.clear();
  stateBase_.clear();
  layers_.clear();
  if (!wanted) return;
  for (const AnimatorParameter& parameter : wanted->parameters) {
    parameters_.push_back(
        {parameter.type, parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
  }
  for (size_t layer = 0; layer < wanted->layers.size(); ++layer) {
    const AnimatorLayer& data = wanted->layers[layer];
    // The clips of all layers lie in one list, and this records where each layer starts. With
    // three states in layer 0, state 2 of layer 1 is at 3 + 2 = 5.
    stateBase_.push_back(static_cast<int>(clips_.size()));
    for (const AnimatorState& state : data.states) {
      clips_.push_back(BindClip(state.clip));
      for (const AnimatorTransition& transition : state.transitions) {
        // An unknown destination is only reported here; Passes later refuses the transition, so
        // the rest of the controller still runs.
        if (wanted->FindState(static_cast<int>(layer), transition.destination) < 0) {
          Debug::Log(Describe() + ": state '" + state.name + "' leads to unknown state '" +
                     transition.destination + "'");
        }
      }
    }
    LayerRun run;
    if (!data.states.empty()) {
      const int found = wanted->FindState(static_cast<int>(layer), data.defaultState);
      if (found < 0 && !data.defaultState.empty()) {
        Debug::Log(Describe() + ": default state '" + data.defaultState + "' not found");
      }
      // A missing or empty default state falls back to the layer's first state.
      run.state = found >= 0 ? found : 0;
    }
    layers_.push_back(run);
  }
}

// Resolves each curve to an owner and channel below this animator. A curve with an unknown
// property or a missing object is logged and skipped, and the others still play. Objects are
// looked up only now, so a child added or renamed later is not picked up until Rebind.
Animator::BoundClip Animator::BindClip(const Handle<AnimationClip>& handle) {
  BoundClip bound;
  bound.clip = handle;
  const AnimationClip* clip = handle.get();
  if (!clip) return bound;
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    const CurveBinding& binding = clip->curves[i];
    const std::string what = "'" + clip->name() + "' animates " + binding.type + "." +
                             binding.property + " at '" + binding.path + "'";
    int channel = 0;
    const AnimatedProperty* property =
        AnimatedProperties::Resolve(binding.type, binding.property, &channel);
    if (!property) {
      Debug::Log(Describe() + ": clip " + what + ", an unknown property");
      continue;
    }
    Transform* at = binding.path.empty() ? transform() : transform()->Find(binding.path);
    Object* owner = at ? property->find(*at->gameObject()) : nullptr;
    if (!owner) {
      Debug::Log(Describe() + ": clip " + what + ", which is not there");
      continue;
    }
    bound.channels.push_back({TargetFor(owner, property), channel, static_cast<int>(i)});
  }
  // Sorts indices rather than the events themselves, because the clip is an asset that others may
  // share. The stable sort keeps events with equal times in authored order.
  for (size_t i = 0; i < clip->events.size(); ++i) bound.eventOrder.push_back(static_cast<int>(i));
  std::stable_sort(bound.eventOrder.begin(), bound.eventOrder.end(),
                   [clip](int a, int b) { return clip->events[a].time < clip->events[b].time; });
  return bound;
}

// Gives curves on the same owner and property one shared target, so x, y and z curves of a
// position end in a single write. Clips of different states share targets too, which is what lets
// a fade blend them.
int Animator::TargetFor(Object* owner, const AnimatedProperty* property) {
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].owner.get() == owner && targets_[i].property == property) {
      return static_cast<int>(i);
    }
  }
  Target target;
  target.owner = Handle<Object>(owner);
  target.property = property;
  targets_.push_back(target);
  return static_cast<int>(targets_.size()) - 1;
}

const AnimatorState* Animator::State(int layer, int state) const {
  if (!bound_ || layer < 0 || layer >= static_cast<int>(bound_->layers.size())) return nullptr;
  const auto& states = bound_->layers[layer].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[state];
}

// The layer must be valid and the state must belong to it: a state index that is too large would
// land among the next layer's clips.
const Animator::BoundClip* Animator::Clip(int layer, int state) const {
  const size_t index = static_cast<size_t>(stateBase_[layer] + state);
  return index < clips_.size() ? &clips_[index] : nullptr;
}

float Animator::Length(int layer, int state) const {
  const BoundClip* bound = Clip(layer, state);
  const AnimationClip* clip = bound ? bound->clip.get() : nullptr;
  // A state without a clip has length 0, which normalizedTime reports as finished.
  return clip ? clip->Duration() : 0.0f;
}

// ---------------------------------------------------------------- parameters

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type,
                                              const char* what) {
  if (!EnsureBound(what)) return nullptr;
  // Bind fills parameters_ in the controller's order, so this index fits both lists.
  const int index = bound_->FindParameter(name);
  if (index < 0) {
    Debug::Log(Describe() + ": parameter '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  ParameterValue& value = parameters_[index];
  // A trigger reads and writes as a bool too; every other kind only as itself.
  const bool fits = value.type == type || (type == AnimatorParameterType::Bool &&
                                           value.type == AnimatorParameterType::Trigger);
  if (!fits) {
    Debug::Log(Describe() + ": parameter '" + std::string(name) + "' is not " + KindName(type));
    return nullptr;
  }
  return &value;
}

// The trigger stays raised until a transition that names it is taken or ResetTrigger lowers it;
// raising it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger")) {
    p->b = true;
    Wake();
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
    p->b = false;
    Wake();
  }
}

// Also accepts a trigger, which it raises or lowers like a bool.
void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* p = Parameter(name, AnimatorParameterType::Bool, "SetBool")) {
    p->b = value;
    Wake();
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* p = Parameter(name, AnimatorParameterType::Float, "SetFloat")) {
    p->f = value;
    Wake();
  }
}

void Animator::SetInteger(std::string_view name, int value) {
  if (ParameterValue* p = Parameter(name, AnimatorParameterType::Int, "SetInteger")) {
    p->i = value;
    Wake();
  }
}

// Getters may bind the controller as well, so before the first frame they already return the
// authored defaults. An unknown name or wrong kind gives false.
bool Animator::GetBool(std::string_view name) {
  const ParameterValue* p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return p && p->b;
}

float Animator::GetFloat(std::string_view name) {
  const ParameterValue* p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) {
  const ParameterValue* p = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int state = FindPlayable(stateName, layer, "Play");
  // normalizedTime is a fraction of the clip: 0.5 on a two-second clip starts at second 1. A fade
  // of 0 switches at once.
  if (state >= 0) Enter(layer, state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  const int state = FindPlayable(stateName, layer, "CrossFade");
  // With zero or negative seconds this acts as Play from the start.
  if (state >= 0) Enter(layer, state, 0, seconds);
}

int Animator::FindPlayable(std::string_view stateName, int layer, const char* what) {
  if (!EnsureBound(what)) return -1;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Debug::Log(Describe() + ": " + what + " on layer " + std::to_string(layer) +
               ", which does not exist");
    return -1;
  }
  const int state = bound_->FindState(layer, stateName);
  if (state < 0) {
    Debug::Log(Describe() + ": state '" + std::string(stateName) + "' not found in layer " +
               std::to_string(layer));
  }
  return state;
}

// With a fade, the current state keeps running and the new one is put beside it as next; a second
// fade started meanwhile replaces next and restarts the fade clock. Without a fade, the state is
// replaced and any pending fade is dropped. The fresh flags make the first step include events
// lying exactly on the start time.
void Animator::Enter(int layer, int state, float normalizedTime, float fade) {
  Wake();
  LayerRun& run = layers_[layer];
  run.settled = false;
  const float time = normalizedTime * Length(layer, state);
  if (fade > 0 && run.state >= 0) {
    run.next = state;
    run.nextTime = time;
    run.nextFresh = true;
    run.fadeElapsed = 0;
    run.fadeDuration = fade;
    return;
  }
  run.state = state;
  run.time = time;
  run.fresh = true;
  run.next = -1;
}

// During a fade this is still the state being left. The view points into the controller's own
// text, so copy it to keep it.
std::string_view Animator::currentStateName(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const AnimatorState* state = State(layer, layers_[layer].state);
  return state ? std::string_view(state->name) : std::string_view();
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  const LayerRun& run = layers_[layer];
  if (run.state < 0) return 0;
  const float length = Length(layer, run.state);
  // The value is not wrapped, so a looping two-second clip at second 3 gives 1.5. With no length
  // it is 1, which satisfies any exit time up to 1.
  return length > 0 ? run.time / length : 1.0f;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

// ---------------------------------------------------------------- the frame

bool Animator::StillPlaying(const Handle<Animator>& self, std::uint64_t generation) const {
  // The handle is tested first, so a destroyed animator's members are not read.
  return self && isActiveAndEnabled() && generation_ == generation;
}

// Steps every layer before posing, so the pose shows the states after this frame's transitions. It
// stops early, without posing, once a callback has removed, disabled or rebound this animator.
void Animator::Advance(float deltaTime) {
  Wake();  // stepped by hand while resting: the system steps it again too
  if (!EnsureBound(nullptr)) return;
  const Handle<Animator> self(this);
  const std::uint64_t generation = generation_;
  // Read after the Wake above, so that call does not count against resting, while a parameter set
  // by an event or a state entered during the step does.
  const std::uint64_t wakes = wakes_;
  const float step = deltaTime * speed;
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    if (!StepLayer(layer, step) || !StillPlaying(self, generation)) return;
  }
  Pose();
  if (!StillPlaying(self, generation)) return;
  resting_ = wakes_ == wakes && AllLayersRest();
}

// A layer rests when its last step took no transition, no fade is running and its state has no
// clip. Its normalized time is then fixed, so only a parameter change or a new state could alter
// the outcome, and both call Wake. A state with a clip never rests, even after a non-looping clip
// has ended.
bool Animator::AllLayersRest() const {
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    const LayerRun& run = layers_[layer];
    if (run.state < 0) continue;
    if (!run.settled || run.next >= 0) return false;
    const BoundClip* bound = Clip(layer, run.state);
    if (bound && bound->clip) return false;
  }
  return true;
}

// Moves one layer's clock, then either advances its fade or looks for a transition. Returns false
// when the caller must stop.
bool Animator::StepLayer(int layer, float step) {
  if (layers_[layer].state < 0) return true;
  const Handle<Animator> self(this);
  const std::uint64_t generation = generation_;
  {
    LayerRun& run = layers_[layer];
    run.settled = false;
    const float from = run.time;
    run.time += step * State(layer, run.state)->speed;
    const bool fresh = run.fresh;
    // Cleared before the events run, so a Play called from one of them can set it again for the
    // new state.
    run.fresh = false;
    if (!FireEvents(layer, run.state, from, layers_[layer].time, fresh)) return false;
    if (!StillPlaying(self, generation)) return false;
  }
  // Looked up anew rather than through `run`, since an event may have called Play or CrossFade and
  // changed the layer.
  if (layers_[layer].next >= 0) {
    LayerRun& run = layers_[layer];
    const float from = run.nextTime;
    run.nextTime += step * State(layer, run.next)->speed;
    const bool fresh = run.nextFresh;
    run.nextFresh = false;
    if (!FireEvents(layer, run.next, from, layers_[layer].nextTime, fresh)) return false;
    if (!StillPlaying(self, generation)) return false;
    LayerRun& after = layers_[layer];
    // Uses the size of the step, so a fade also completes when the animator's speed is negative.
    // The states' own speeds do not affect it.
    after.fadeElapsed += std::fabs(step);
    // next is tested again because an event of the incoming state may have called Play, which
    // cancels the fade.
    if (after.next >= 0 && after.fadeElapsed >= after.fadeDuration) {
      after.state = after.next;
      after.time = after.nextTime;
      // The incoming state already fired its starting events while it was next; they must not fire
      // twice.
      after.fresh = false;
      after.next = -1;
    }
    // No transition is tried while a fade runs, nor in the step that ends it.
    return true;
  }
  layers_[layer].settled = !TryTransitions(layer);
  return true;
}

// Takes at most one transition per step. Those from any state go before the current state's own,
// and within each list the first that passes wins, so authored order is priority.
bool Animator::TryTransitions(int layer) {
  const AnimatorLayer& data = bound_->layers[layer];
  for (const AnimatorTransition& transition : data.anyStateTransitions) {
    if (Passes(transition, layer)) {
      Take(layer, transition);
      return true;
    }
  }
  const AnimatorState* state = State(layer, layers_[layer].state);
  for (const AnimatorTransition& transition : state->transitions) {
    if (Passes(transition, layer)) {
      Take(layer, transition);
      return true;
    }
  }
  return false;
}

bool Animator::Passes(const AnimatorTransition& transition, int layer) const {
  if (!transition.hasExitTime && transition.conditions.empty()) return false;
  if (bound_->FindState(layer, transition.destination) < 0) return false;
  // The small margin absorbs rounding in the summed time. An exit time of 0.9 on a two-second clip
  // passes from second 1.8 and keeps passing on later loops, because normalized time goes on
  // growing.
  if (transition.hasExitTime && normalizedTime(layer) + 1e-6f < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!Holds(condition)) return false;
  }
  return true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const int index = bound_->FindParameter(condition.parameter);
  // An unknown parameter fails every mode, IfNot and NotEqual included.
  if (index < 0) return false;
  const ParameterValue& p = parameters_[index];
  // Ints are compared as floats so that one threshold field serves both kinds.
  const float number = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return p.b;
    case AnimatorConditionMode::IfNot:
      return !p.b;
    case AnimatorConditionMode::Greater:
      return number > condition.threshold;
    case AnimatorConditionMode::Less:
      return number < condition.threshold;
    case AnimatorConditionMode::Equals:
      return number == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return number != condition.threshold;
  }
  return false;
}

// Lowers every trigger named in the conditions, so one SetTrigger pays for one transition and
// cannot pass the next as well. Triggers that this transition does not name stay raised.
void Animator::Take(int layer, const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const int index = bound_->FindParameter(condition.parameter);
    if (index >= 0 && parameters_[index].type == AnimatorParameterType::Trigger) {
      parameters_[index].b = false;
    }
  }
  Enter(layer, bound_->FindState(layer, transition.destination), transition.offset,
        transition.duration);
}

// ---------------------------------------------------------------- events

bool Animator::FireEvents(int layer, int state, float from, float to, bool inclusive) {
  const BoundClip* bound = Clip(layer, state);
  const AnimationClip* clip = bound ? bound->clip.get() : nullptr;
  if (!clip || bound->eventOrder.empty() || to < from) return true;
  const float length = clip->Duration();
  const bool looping = clip->loop && length > 0;
  // Looping time is never wrapped, so each pass through the clip has a number. For a two-second
  // clip stepping from 1.8 to 2.3, cycles 0 and 1 are searched, and an event at 0.1 fires as 0 + 2
  // + 0.1 = 2.1.
  const int firstCycle = looping ? static_cast<int>(std::floor(from / length)) : 0;
  const int lastCycle =
      looping ? std::min(static_cast<int>(std::floor(to / length)), firstCycle + kMaxEventCycles)
              : 0;
  const Handle<Animator> self(this);
  const std::uint64_t generation = generation_;
  const size_t eventCount = bound->eventOrder.size();
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    const float base = looping ? static_cast<float>(cycle) * length : 0.0f;
    for (size_t i = 0; i < eventCount; ++i) {
      // Still bound as before (checked after every event), so `bound` and `clip` are valid.
      const int index = bound->eventOrder[i];
      // The order was built at binding, so an index may lie past the end if the clip's event list
      // has shrunk since.
      if (index >= static_cast<int>(clip->events.size())) continue;
      const AnimationEvent& event = clip->events[index];
      const float at = base + event.time;
      const bool reached = at > from || (inclusive && at >= from);
      if (!reached || at > to) continue;
      if (!FireEvent(event) || !StillPlaying(self, generation) || !bound->clip) return false;
    }
  }
  return true;
}

bool Animator::FireEvent(const AnimationEvent& event) {
  const Handle<Animator> self(this);
  GameObject* object = gameObject();
  const MethodArg argument = ArgumentOf(event);
  int receivers = 0;
  // Indexes and asks for the list anew each time, because a called method may add components and
  // invalidate an iterator.
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* component = object->components()[i].get();
    if (!component->alive()) continue;
    const Method* method = component->type().FindMethod(event.functionName);
    if (!method) continue;
    // Counted before the call, so a method that throws is logged as failed and not also as
    // missing. The exception stops here, and the remaining components still get the event.
    ++receivers;
    try {
      (*method)(*component, argument);
    } catch (const std::exception& error) {
      Debug::Log(Describe() + ": animation event '" + event.functionName +
                 "' failed: " + error.what());
    } catch (...) {
      Debug::Log(Describe() + ": animation event '" + event.functionName + "' failed");
    }
    if (!self) return false;
  }
  if (receivers == 0) {
    Debug::Log(Describe() + ": animation event '" + event.functionName + "' has no receiver");
  }
  return true;
}

// ---------------------------------------------------------------- the pose

void Animator::Pose() {
  // Both fields are bit masks with one bit per channel: written marks channels some clip has set
  // this frame, fromSource those set by the state being left in the current layer.
  for (Target& target : targets_) {
    target.written = 0;
    target.fromSource = 0;
  }
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
    const LayerRun& run = layers_[layer];
    if (run.state < 0) continue;
    if (run.next < 0) {
      // Layers are sampled in order at full weight, so a later layer overrides an earlier one on
      // channels they share.
      Sample(layer, run.state, run.time, 1, false);
      continue;
    }
    // With 0.1 of a 0.4 second fade elapsed the weight is 0.25.
    const float weight =
        run.fadeDuration > 0 ? Mathf::Clamp01(run.fadeElapsed / run.fadeDuration) : 1.0f;
    // The outgoing state must be sampled first, since the incoming one blends from the values it
    // leaves in the targets.
    Sample(layer, run.state, run.time, 1, true);
    Sample(layer, run.next, run.nextTime, weight, false);
    // Cleared so that the next layer does not mistake this layer's values for its own outgoing
    // state.
    for (Target& target : targets_) target.fromSource = 0;
  }
  const Handle<Animator> self(this);
  const std::uint64_t generation = generation_;
  for (size_t i = 0; i < targets_.size(); ++i) {
    Target& target = targets_[i];
    if (!target.written) continue;
    Object* owner = target.owner.get();
    if (!owner) continue;
    float values[4] = {0, 0, 0, 0};
    // The setter writes all channels, so the current values are read first and only the animated
    // ones replaced: a curve on y alone leaves x and z as they are.
    target.property->get(*owner, values);
    for (int c = 0; c < target.property->channelCount(); ++c) {
      if (target.written & (1u << c)) values[c] = target.values[c];
    }
    // Writing may run game code (an activation's enable calls) that disables this animator.
    target.property->set(*owner, values);
    if (!StillPlaying(self, generation)) return;
  }
}

// Evaluates one state's curves into the targets without touching the scene. `source` marks the
// outgoing side of a fade.
void Animator::Sample(int layer, int state, float time, float weight, bool source) {
  const BoundClip* bound = Clip(layer, state);
  const AnimationClip* clip = bound ? bound->clip.get() : nullptr;
  if (!clip) return;
  const float length = clip->Duration();
  // At second 2.3 of a two-second clip, looping samples at 0.3, while a clip that does not loop
  // stays at 2 and holds its last pose.
  const float at =
      clip->loop && length > 0 ? Mathf::Repeat(time, length) : Mathf::Clamp(time, 0.0f, length);
  for (const Channel& channel : bound->channels) {
    if (channel.curve >= static_cast<int>(clip->curves.size())) continue;
    const float value = clip->curves[channel.curve].curve.Evaluate(at);
    Target& target = targets_[channel.target];
    const unsigned bit = 1u << channel.channel;
    float& slot = target.values[channel.channel];
    if (source) {
      target.fromSource |= bit;
      slot = value;
    } else if (target.fromSource & bit) {
      // Moves from the outgoing value toward the incoming one: from 2 to 6 at weight 0.25 gives 3.
      // A channel that only the incoming state animates takes its full value at once, and one only
      // the outgoing state animates keeps its full value until the fade ends.
      slot += (value - slot) * weight;
    } else {
      slot = value;
    }
    target.written |= bit;
  }
}

}  // namespace engine
