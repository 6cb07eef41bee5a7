/*
 * Stores handlers per event and calls them synchronously from a copy of the list. Register appends
 * and, for level-scoped handlers, also writes a record; AutoUnregister later replays those records
 * to take the handlers out. The stationary channel repeats this scheme with its own list and
 * records. Initialize has to run before other registrations, since it empties the handler lists.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

namespace Vandrel::Managers::Events {

void EventManager::Initialize() {
  for (int value = 0; value < kEventTypeCount; ++value) {
    events[static_cast<EventTypes>(value)] = {};
  }
  onStationary.clear();
  EventHandler cleanUp = EventHandler::Of(this, &EventManager::AutoUnregister);
  // Passing false keeps the clean-up out of the records it replays, so it survives each level end.
  Register(EventTypes::LevelFinish, cleanUp, false);
  Register(EventTypes::LevelRestart, cleanUp, false);
}

void EventManager::Register(EventTypes eventType, const EventHandler& callback,
                            bool autoUnregister) {
  events[eventType].push_back(callback);
  if (autoUnregister) autoUnregisterEvents.emplace_back(eventType, callback);
}

void EventManager::Unregister(EventTypes eventType, const EventHandler& callback) {
  auto entry = events.find(eventType);
  if (entry != events.end()) RemoveLastEqual(entry->second, callback);
}

void EventManager::InvokeEvent(EventTypes eventType, const engine::EventArgsPtr& eventArgs) {
  auto entry = events.find(eventType);
  if (entry == events.end() || entry->second.empty()) return;
  // A handler may register or unregister during the raise; the copy keeps the loop valid.
  // Level-scoped handlers of LevelFinish therefore still run in the raise whose clean-up
  // unregisters them.
  const std::vector<EventHandler> snapshot = entry->second;
  for (const EventHandler& handler : snapshot) handler(eventArgs);
}

void EventManager::AutoUnregister(const engine::EventArgsPtr&) {
  for (const EventCallback& record : autoUnregisterEvents) {
    // Unregister leaves the record list alone, which this loop depends on while walking it.
    Unregister(record.eventType, record.callback);
  }
  for (const EventCallback& record : fastEvents) RemoveLastEqual(onStationary, record.callback);
  autoUnregisterEvents.clear();
  fastEvents.clear();
}

void EventManager::RegisterOnStationary(const EventHandler& callback, bool autoUnregister) {
  onStationary.push_back(callback);
  if (autoUnregister) fastEvents.emplace_back(EventTypes::OnStationary, callback);
}

void EventManager::UnregisterOnStationary(const EventHandler& callback) {
  RemoveLastEqual(onStationary, callback);
  auto record = std::find_if(fastEvents.begin(), fastEvents.end(),
                             [&](const EventCallback& r) { return r.callback == callback; });
  if (record != fastEvents.end()) fastEvents.erase(record);
}

void EventManager::RunOnStationary(const std::shared_ptr<Vector3Args>& args) {
  if (onStationary.empty()) return;
  const std::vector<EventHandler> snapshot = onStationary;
  for (const EventHandler& handler : snapshot) handler(args);
}

int EventManager::HandlerCount(EventTypes eventType) const {
  auto entry = events.find(eventType);
  return entry == events.end() ? 0 : static_cast<int>(entry->second.size());
}

void EventManager::RemoveLastEqual(std::vector<EventHandler>& list, const EventHandler& callback) {
  for (auto at = list.rbegin(); at != list.rend(); ++at) {
    if (*at == callback) {
      // A reverse iterator's base() lies one past its element, so it is advanced first: for the
      // last of three, next(at).base() is index 2.
      list.erase(std::next(at).base());
      return;
    }
  }
}

}  // namespace Vandrel::Managers::Events
