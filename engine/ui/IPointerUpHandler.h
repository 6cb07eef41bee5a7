#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want to know when the press it received ended, wherever the
// pointer is now. The event system calls it on enabled components of the object it picked.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // Called with the pointer's state.
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
