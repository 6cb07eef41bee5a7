#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/PersistentCall.h"

namespace engine {

// What a button click or a similar event calls: the authored calls in order, then the
// listeners code added. Authored as an array of calls (see PersistentCall):
//   "onClick": [{"target": 12, "method": "ZoomOut"}]
// Copying (as World::Clone does) copies the authored calls only; listeners stay with the
// list they were added to.
class CallList {
 public:
  // An empty list.
  CallList() = default;
  // Copies the authored calls, not the listeners.
  CallList(const CallList& other) : calls(other.calls) {}
  CallList& operator=(const CallList& other);

  // The authored calls, in order.
  std::vector<PersistentCall> calls;

  // Runs the authored calls, then the listeners, each in order. A listener added or removed
  // during the run takes effect from the next run.
  void Invoke() const;
  // Adds a listener; returns an id for RemoveListener.
  int AddListener(std::function<void()> listener);
  // Removes one listener by id, or all of them.
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  // How many listeners code has added.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
};

template <>
struct FieldCodec<CallList> {
  static constexpr bool kReferences = true;
  static bool Read(const ContentJson& value, CallList& out, FieldReader& reader) {
    return FieldCodec<std::vector<PersistentCall>>::Read(value, out.calls, reader);
  }
  static void Remap(CallList& list, const ObjectMap& map) {
    FieldCodec<std::vector<PersistentCall>>::Remap(list.calls, map);
  }
};

}  // namespace engine
