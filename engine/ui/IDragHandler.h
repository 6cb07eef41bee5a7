#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want to know when the pointer moved while the press it received is
// held, wherever it is. The event system calls it on enabled components of the object it picked.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Called with the pointer's state.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
