#pragma once

#include <memory>

namespace engine {

// The empty base record of every event payload; events without a payload pass none.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

// Payloads travel shared, so a listener may keep one past the raise.
using EventArgsPtr = std::shared_ptr<EventArgs>;

}  // namespace engine
