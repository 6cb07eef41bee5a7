#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class AnimatorSystem;

// Which clock an animator follows.
enum class AnimatorUpdateMode {
  Normal,        // game time: stands still at time scale 0
  UnscaledTime,  // real time: plays on while the game is paused
};

// Plays an AnimatorController on its object: keeps the parameters, runs each layer's state
// machine, poses the animated properties of the object and its descendants from the state's
// clip, and calls the clip's events by method name on the object's components.
//
// Once a frame, in the frame's tween phase after the tweens (so after every Update and
// before LateUpdate), each enabled animator advances its layers: the state's time moves on,
// events passed on the way fire, then the first transition that holds is taken (any-state
// transitions first) and the pose is written. A transition with a duration crossfades
// linearly from the pose of the old state to that of the new one; during a crossfade no
// further transition is taken. Curve targets are bound when the animator first plays its
// controller (and again after Rebind or a change of controller).
//
// An animator whose every layer holds a state without a clip, with no crossfade running and
// no transition that holds, rests: the system steps over it without touching it until a
// parameter is written, a state is played or crossfaded to, it is rebound or disabled. Such
// a state animates nothing and its time shows nowhere (its normalised time is always 1), so
// resting changes nothing that can be seen. A controller handed to a resting animator is
// taken up when it wakes.
class Animator : public Component {
 public:
  Animator() = default;
  // Copies the authored fields; a copy starts its controller afresh.
  Animator(const Animator& other);

  // The state machines to play (authored).
  Handle<AnimatorController> controller;
  // The clock the animator follows (authored).
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Multiplier of every state's playback speed.
  float speed = 1;

  // Jumps a layer to a state, at a normalised time of its clip (0: from its start).
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // Crossfades a layer to a state over `seconds`.
  void CrossFade(std::string_view stateName, float seconds, int layer = 0);

  // Parameters by name; an unknown name or a parameter of another kind is logged.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name);

  // The state a layer plays ("" when none), its normalised time, and whether it crossfades.
  std::string_view currentStateName(int layer = 0) const;
  float normalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  // One step of `deltaTime` seconds of the animator's clock (the animator system's call).
  void Advance(float deltaTime);
  // Binds the controller again: parameters to their defaults, layers to their default
  // states, curve targets looked up anew (after the hierarchy below has changed).
  void Rebind();

  // Joins the world's animator system, which advances it while it stays enabled.
  void OnEnable() override;
  // A resting animator wakes, so the system sees it go.
  void OnDisable() override;

 private:
  friend class AnimatorSystem;

  // A parameter's value (names live in the controller, at the same index).
  struct ParameterValue {
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  // One animated property of one object, and the pose being built for it this frame.
  struct Target {
    Handle<Object> owner;
    const AnimatedProperty* property = nullptr;
    float values[4] = {0, 0, 0, 0};
    unsigned written = 0;     // channels posed this frame
    unsigned fromSource = 0;  // channels posed by a crossfade's old state
  };
  // A clip channel bound to its target.
  struct Channel {
    int target;
    int channel;
    int curve;  // index into the clip's curves
  };
  // A state's clip with its bound channels and its events in time order.
  struct BoundClip {
    Handle<AnimationClip> clip;
    std::vector<Channel> channels;
    std::vector<int> eventOrder;
  };
  // Where one layer is.
  struct LayerRun {
    int state = -1;
    float time = 0;
    bool fresh = true;  // just entered: events at its start time fire
    int next = -1;      // crossfade destination, or -1
    float nextTime = 0;
    bool nextFresh = true;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    bool settled = false;  // this frame's transitions were tried and none held
  };

  bool EnsureBound(const char* what);
  int FindPlayable(std::string_view stateName, int layer, const char* what);
  void Bind(AnimatorController* controller);
  BoundClip BindClip(const Handle<AnimationClip>& clip);
  int TargetFor(Object* owner, const AnimatedProperty* property);
  ParameterValue* Parameter(std::string_view name, AnimatorParameterType type, const char* what);
  const AnimatorState* State(int layer, int state) const;
  const BoundClip* Clip(int layer, int state) const;
  float Length(int layer, int state) const;
  bool StepLayer(int layer, float step);
  // Takes the first transition that holds; false when none does.
  bool TryTransitions(int layer);
  bool Passes(const AnimatorTransition& transition, int layer) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Take(int layer, const AnimatorTransition& transition);
  void Enter(int layer, int state, float normalizedTime, float fade);
  bool FireEvents(int layer, int state, float from, float to, bool inclusive);
  bool FireEvent(const AnimationEvent& event);
  void Pose();
  void Sample(int layer, int state, float time, float weight, bool source);
  std::string Describe() const;
  // Whether the animator is still enabled and bound as it was when `generation` was read.
  bool StillPlaying(const Handle<Animator>& self, std::uint64_t generation) const;
  // Every layer holds a clipless state whose transitions were tried this frame and failed.
  bool AllLayersRest() const;
  // Something that may start a transition or a pose happened: the system steps it again.
  void Wake();

  const AnimatorController* bound_ = nullptr;
  std::uint64_t generation_ = 0;  // grows at every bind
  std::vector<ParameterValue> parameters_;
  std::vector<Target> targets_;
  std::vector<BoundClip> clips_;
  std::vector<int> stateBase_;  // index of each layer's first state in clips_
  std::vector<LayerRun> layers_;
  bool listed_ = false;               // in the animator system's list
  AnimatorSystem* system_ = nullptr;  // the system whose list holds it, while listed
  int slot_ = -1;                     // its place in that list
  bool resting_ = false;              // the system steps over it until it wakes
  std::uint64_t wakes_ = 0;           // grows at every Wake
};

}  // namespace engine
