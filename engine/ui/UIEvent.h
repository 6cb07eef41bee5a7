#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in order when a control fires (a button's click, a toggle's
// or slider's new value). Listeners added while it fires wait for the next time.
template <class... Args>
class UIEvent {
 public:
  // What a listener is: any callable taking the event's arguments.
  using Listener = std::function<void(Args...)>;

  // Adds a listener; returns its id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  // Removes one listener by id.
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  // Removes every listener.
  void RemoveAllListeners() { listeners_.clear(); }
  // Number of listeners.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Calls every listener with the arguments.
  void Invoke(Args... args) const {
    const std::vector<Entry> calling = listeners_;
    for (const Entry& entry : calling) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
