/*
 * Keeps authored calls apart from listeners added by code and runs each group from a copy, so a
 * callback that edits the list does not disturb the loop calling it.
 */
#include "engine/scene/CallList.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

CallList& CallList::operator=(const CallList& other) {
  if (this != &other) calls = other.calls;
  return *this;
}

void CallList::Invoke() const {
  const std::vector<PersistentCall> authored = calls;
  for (const PersistentCall& call : authored) call.Invoke();
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    World::SafeCall("listener", nullptr, listener);
  }
}

int CallList::AddListener(std::function<void()> listener) {
  // Ids keep counting up, even after RemoveAllListeners, so an old id does not match a newer
  // listener.
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void CallList::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   listeners_.end());
}

}  // namespace engine
