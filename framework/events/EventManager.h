#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/events/EventCallback.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"
#include "framework/events/Vector3Args.h"

namespace Vandrel::Managers::Events {

// The game's synchronous event bus. Handlers run in registration order; a raise calls the
// handlers its event held when the raise began, and raises nest. Level-scoped handlers
// (autoUnregister) are removed by the bus's own first handler of LevelFinish and
// LevelRestart. OnStationary travels on a separate list, the stationary channel.
class EventManager {
 public:
  EventManager() = default;

  // Gives every event an empty handler list and registers the level-end clean-up first.
  void Initialize();
  // Appends a handler; a level-scoped one is also recorded for removal at the level end.
  void Register(EventTypes eventType, const EventHandler& callback, bool autoUnregister);
  // Removes the most recently added handler equal to `callback`, if any.
  void Unregister(EventTypes eventType, const EventHandler& callback);
  // Calls the event's handlers, as listed at the start of the raise, with `eventArgs`.
  void InvokeEvent(EventTypes eventType, const engine::EventArgsPtr& eventArgs);
  // The level-end handler: removes every level-scoped registration.
  void AutoUnregister(const engine::EventArgsPtr& args);

  // The stationary channel of the input widgets' drag.
  void RegisterOnStationary(const EventHandler& callback, bool autoUnregister);
  void UnregisterOnStationary(const EventHandler& callback);
  void RunOnStationary(const std::shared_ptr<Vector3Args>& args);

  // How many handlers an event or the stationary channel holds now.
  int HandlerCount(EventTypes eventType) const;
  int StationaryHandlerCount() const { return static_cast<int>(onStationary.size()); }

 private:
  static void RemoveLastEqual(std::vector<EventHandler>& list, const EventHandler& callback);

  std::vector<EventCallback> autoUnregisterEvents;
  std::vector<EventCallback> fastEvents;
  std::map<EventTypes, std::vector<EventHandler>> events;
  std::vector<EventHandler> onStationary;
};

}  // namespace Vandrel::Managers::Events
