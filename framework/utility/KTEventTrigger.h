#pragma once

#include "engine/core/Component.h"
#include "engine/scene/CallList.h"

namespace Vandrel::Utility {

// Raises an editor-bound list of calls, for animation events and controls to trigger.
class KTEventTrigger : public engine::Component {
 public:
  // Invokes every bound call in list order; nothing for an empty list.
  void Raise() { myEvent.Invoke(); }

  engine::CallList myEvent;
};

}  // namespace Vandrel::Utility
