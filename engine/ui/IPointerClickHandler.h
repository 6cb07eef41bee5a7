#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components that want to know when the press it received ended over it.
// The event system calls it on enabled components of the object it picked.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Called with the pointer's state.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
