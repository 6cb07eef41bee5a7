#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want to know when the pointer went down on it (or on a child
// without its own handler). The event system calls it on enabled components of the object it
// picked.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  // Called with the pointer's state.
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
