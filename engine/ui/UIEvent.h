#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/CallList.h"

namespace engine {

// What a control fires (a button's click, a toggle's or slider's new value): first the
// calls authored in content (`calls`, editor-bound calls with fixed arguments), then the
// listeners code added, in order. Listeners added while it fires wait for the next time.
// Authored as the list of calls itself:
//   "onClick": [{"target": 12, "method": "Open"}]
// Copying (as World::Clone does) copies the authored calls, not the listeners.
template <class... Args>
class UIEvent {
 public:
  // What a listener is: any callable taking the event's arguments.
  using Listener = std::function<void(Args...)>;

  // An event with no calls and no listeners.
  UIEvent() = default;
  // Copies the authored calls only.
  UIEvent(const UIEvent& other) : calls(other.calls) {}
  UIEvent& operator=(const UIEvent& other) {
    calls = other.calls;
    return *this;
  }

  // The calls authored in content, made before the listeners on every Invoke.
  CallList calls;

  // Adds a listener; returns its id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  // Removes one listener by id.
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  // Removes every listener (the authored calls stay).
  void RemoveAllListeners() { listeners_.clear(); }
  // Number of listeners.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Makes the authored calls, then calls every listener with the arguments.
  void Invoke(Args... args) const {
    calls.Invoke();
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

template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
  static constexpr bool kReferences = true;
  static bool Read(const ContentJson& value, UIEvent<Args...>& out, FieldReader& reader) {
    return FieldCodec<CallList>::Read(value, out.calls, reader);
  }
  static void Remap(UIEvent<Args...>& event, const ObjectMap& map) {
    FieldCodec<CallList>::Remap(event.calls, map);
  }
};

}  // namespace engine
