#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/Content.h"
#include "framework/HubFixture.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "gameplay/GameTypes.h"

namespace Gameplay::Testing {

// A started hub (its event bus running) with every gameplay type registered; content is
// read from tests/gameplay/fixtures, whose loader scene is empty.
class GameplayFixture : public Vandrel::Testing::HubFixture {
 protected:
  GameplayFixture() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_TEST_FIXTURES);
    hub->Initialize();
  }
  ~GameplayFixture() override {
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Debug::SetStderr(true);
  }

  // Steps frames of `dt` real seconds until `seconds` have passed.
  void StepFor(double seconds, double dt = 1.0 / 60.0) {
    for (double done = 0; done < seconds - 1e-9; done += dt) world.Step(dt);
  }

  // Counts every raise of an event in `count`.
  void CountRaises(EventTypes type, int& count) {
    bus().Register(
        type,
        Vandrel::Managers::Events::EventHandler::Keyed(
            &count, static_cast<int>(type), [&count](const engine::EventArgsPtr&) { ++count; }),
        false);
  }
};

}  // namespace Gameplay::Testing
