#pragma once

#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"

namespace Vandrel::Managers::Events {

// One level-scoped registration: which event and which handler.
struct EventCallback {
  EventCallback(EventTypes eventType, EventHandler callback)
      : eventType(eventType), callback(std::move(callback)) {}
  EventTypes eventType;
  EventHandler callback;
};

}  // namespace Vandrel::Managers::Events
