/*
 * Builds handlers whose identity is a caller-chosen number instead of a member function.
 */
#include "framework/events/EventHandler.h"

namespace Vandrel::Managers::Events {

EventHandler EventHandler::Keyed(const void* receiver, int operation, Call call,
                                 std::shared_ptr<engine::ObjectLife> life) {
  EventHandler handler;
  handler.receiver_ = receiver;
  // Fills only the leading bytes; the rest stay zero, so equal numbers compare equal.
  std::memcpy(handler.operation_.data(), &operation, sizeof(operation));
  handler.life_ = std::move(life);
  handler.call_ = std::move(call);
  return handler;
}

}  // namespace Vandrel::Managers::Events
