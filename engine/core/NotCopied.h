#pragma once

#include <utility>

namespace engine {

// A member that a copy of its owner does not take: the copy starts from T's default. For
// run-time state a component builds for itself - such as whether it registered its event
// handlers - that a copy made by cloning the component must build again on its own.
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(T value) : value_(std::move(value)) {}
  NotCopied(const NotCopied&) {}
  // Assigning an owner keeps this member's own value.
  NotCopied& operator=(const NotCopied&) { return *this; }
  NotCopied& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  operator const T&() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
