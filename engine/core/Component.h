#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Collider;
class GameObject;
class StateReport;
class Transform;
class World;

// A piece of behaviour or data attached to a scene object. The frame loop calls the
// virtual callbacks below at their fixed moments (World.h lists the frame order).
// Per-frame callbacks (Update, LateUpdate, FixedUpdate) are only dispatched to types
// that override them, and the pointer notes which types take presses; overrides must be
// public so the engine can detect them.
class Component : public Object {
 public:
  Component() = default;
  // Copies the enabled flag; the copy is attached and started like any new component.
  Component(const Component& other);
  ~Component() override;

  // The scene object this component is attached to.
  GameObject* gameObject() const { return gameObject_; }
  // The transform of that object.
  Transform* transform() const;
  // The object's name, tag and a tag test.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // A disabled component gets no per-frame calls but keeps its routines and delayed calls.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }
  // The type record of this component's class.
  const TypeInfo& type() const { return *type_; }

  // Lookups on this component's object (see GameObject for the rules).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Starts a routine owned by this component: its first step runs inside this call; it
  // stops when this component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one routine; harmless for a finished or stale handle.
  void StopRoutine(RoutineHandle handle);
  // Stops every routine of this component.
  void StopAllRoutines();

  // Calls the named registered method after `seconds` of game time; dies with the component.
  void Invoke(const std::string& method, float seconds);
  // As Invoke, then again every `repeatRate` seconds.
  void InvokeRepeating(const std::string& method, float seconds, float repeatRate);
  // Cancels the pending calls of one method, or all of them.
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  // Whether calls of the method (or any) are pending.
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // When the component first becomes part of an active object (even if disabled).
  virtual void Awake() {}
  // When it becomes enabled on an active object.
  virtual void OnEnable() {}
  // Before its first per-frame call, in the first frame after it was enabled.
  virtual void Start() {}
  // Every frame.
  virtual void Update() {}
  // Every frame after tweens.
  virtual void LateUpdate() {}
  // Every fixed step of game time.
  virtual void FixedUpdate() {}
  // When it stops being enabled on an active object.
  virtual void OnDisable() {}
  // When it is destroyed (only if it had been awake).
  virtual void OnDestroy() {}
  // When the program quits.
  virtual void OnApplicationQuit() {}
  // When its object or an ancestor gets a new parent.
  virtual void OnTransformParentChanged() {}
  // Trigger volumes: another collider began or stopped overlapping one of this object's
  // (or, on a rigid body's object, one of its child colliders'; see TriggerTracker).
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  // Pointer pressed on this object's collider, dragged, released (even when disabled).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  // When the program writes its state dump: adds what the component knows to its object's
  // entry or to a list of the dump (StateReport). Every living component is asked, of
  // active and inactive objects alike.
  virtual void ReportState(StateReport& report) {}

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineList;
  friend class InvokeList;

  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;          // Awake has run
  bool started_ = false;         // Start has run
  bool live_ = false;            // enabled on an active, awake object
  bool startQueued_ = false;     // waiting for its first-frame call
  int slots_[3] = {-1, -1, -1};  // places in the update, late and fixed dispatch lists
  int routineCount_ = 0;
  int invokeCount_ = 0;
};

namespace detail {

// Which per-frame and pointer calls T overrides, found at compile time.
template <class T>
unsigned CallbackMask() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallsUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
    mask |= kCallsLateUpdate;
  }
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
    mask |= kCallsFixedUpdate;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnMouseDown), void (Component::*)()> ||
                !std::is_same_v<decltype(&T::OnMouseDrag), void (Component::*)()> ||
                !std::is_same_v<decltype(&T::OnMouseUp), void (Component::*)()>) {
    mask |= kCallsPointer;
  }
  return mask;
}

}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
