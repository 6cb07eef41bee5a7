#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/EventArgs.h"
#include "engine/core/Object.h"

namespace Vandrel::Managers::Events {

// A handler of the event bus: one operation of one receiver. Two handlers are equal when
// they have the same receiver and the same operation, so a listener can build a fresh
// handler to unregister the one it registered. When the receiver is a game object or
// component, the handler holds it weakly and never runs once it is destroyed.
class EventHandler {
 public:
  using Call = std::function<void(const engine::EventArgsPtr&)>;

  // A member function of a receiver: `EventHandler::Of(this, &GamePanel::LevelLoaded)`.
  template <class T>
  static EventHandler Of(T* receiver, void (T::*method)(const engine::EventArgsPtr&)) {
    EventHandler handler;
    handler.receiver_ = receiver;
    handler.receiverType_ = std::type_index(typeid(T));
    static_assert(sizeof(method) <= sizeof(handler.operation_), "member pointer too large");
    std::memcpy(handler.operation_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, T>) handler.life_ = receiver->life();
    handler.call_ = [receiver, method](const engine::EventArgsPtr& args) {
      (receiver->*method)(args);
    };
    return handler;
  }

  // A callable identified by a receiver and an operation number chosen by the caller
  // (for handlers that are not member functions).
  static EventHandler Keyed(const void* receiver, int operation, Call call,
                            std::shared_ptr<engine::ObjectLife> life = nullptr);

  // Runs the handler unless its receiver is gone.
  void operator()(const engine::EventArgsPtr& args) const {
    if (alive() && call_) call_(args);
  }
  // False once a weakly held receiver has been destroyed.
  bool alive() const { return !life_ || life_->object != nullptr; }

  friend bool operator==(const EventHandler& a, const EventHandler& b) {
    return a.receiver_ == b.receiver_ && a.receiverType_ == b.receiverType_ &&
           a.operation_ == b.operation_;
  }

 private:
  const void* receiver_ = nullptr;
  std::type_index receiverType_ = std::type_index(typeid(void));
  std::array<unsigned char, 2 * sizeof(void*)> operation_{};
  std::shared_ptr<engine::ObjectLife> life_;
  Call call_;
};

}  // namespace Vandrel::Managers::Events
