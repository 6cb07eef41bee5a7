#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/World.h"

namespace app {

// A button that replays and the state dump can name: an active, interactable button on a
// screen or world-space canvas, known by its object's name.
struct ActiveButton {
  std::string name;        // its object's name
  bool onScreen = false;   // its centre is inside the window
  engine::Vector2 pixels;  // that centre, window pixels from the bottom left
};

// Every active, interactable button of the world, in hierarchy order.
std::vector<ActiveButton> ActiveButtons(const engine::World& world);
// The centre of the first such button of an object name; false, with the reason, when there
// is none or it is off the screen.
bool FindActiveButton(const engine::World& world, const std::string& name, engine::Vector2& pixels,
                      std::string& why);

}  // namespace app
