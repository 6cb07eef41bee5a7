/*
 * Forwards a component's requests to the world of its object, which holds the routines and delayed
 * calls. Starting either needs a living, attached component; stopping or querying without an
 * object does nothing or answers false. name, tag and CompareTag use the object directly, so they
 * may be called only once one is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

// Members not listed take their defaults, so the copy has no object, slots of -1 and zero counts,
// and does not claim the original's places in the dispatch lists.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
  return gameObject_->name();
}

const std::string& Component::tag() const {
  return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (gameObject_) {
    gameObject_->world().SetComponentEnabled(this, enabled);
  } else {
    // With no object there is no world to tell, so only the flag changes.
    enabled_ = enabled;
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!alive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::Log("Routine couldn't be started because the object '" +
               (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return gameObject_->world().AddRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (gameObject_) gameObject_->world().StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->world().StopRoutinesOf(this);
}

void Component::Invoke(const std::string& method, float seconds) {
  if (!alive() || !gameObject_) return;
  gameObject_->world().AddInvoke(this, method, seconds, -1.0f);
}

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatRate) {
  if (!alive() || !gameObject_) return;
  if (repeatRate <= 0) {
    Debug::Log("InvokeRepeating of " + method + " needs a repeat rate above 0; calling it once.");
  }
  // A rate of 0 or less is still passed on, as Invoke does with -1, and means a single call.
  gameObject_->world().AddInvoke(this, method, seconds, repeatRate);
}

void Component::CancelInvoke(const std::string& method) {
  if (gameObject_) gameObject_->world().CancelInvokes(this, &method);
}

void Component::CancelInvoke() {
  if (gameObject_) gameObject_->world().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const {
  return gameObject_ && gameObject_->world().HasInvoke(this, &method);
}

bool Component::IsInvoking() const {
  return gameObject_ && gameObject_->world().HasInvoke(this, nullptr);
}

}  // namespace engine
