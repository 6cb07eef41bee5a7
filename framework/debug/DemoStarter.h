#pragma once

#include "engine/core/Component.h"
#include "engine/scene/CallList.h"

namespace Vandrel::Utility::Debugger {

// Runs its authored calls on its first frame, so a developer's scene played on its own, without
// the game's managers and level flow, can do what that flow would do for it (start the
// character, triangulate a polygon).
class DemoStarter : public engine::Component {
 public:
  void Start() override { onStart.Invoke(); }

  engine::CallList onStart;  // the calls to run
};

}  // namespace Vandrel::Utility::Debugger
