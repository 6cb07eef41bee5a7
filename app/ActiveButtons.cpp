/*
 * Lists the active, interactable buttons with their screen centres and looks one up by object
 * name. The lookup rebuilds the list on each call, so its answer holds for the world and screen
 * size of that moment.
 */
#include "app/ActiveButtons.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace app {

std::vector<ActiveButton> ActiveButtons(const engine::World& world) {
  std::vector<ActiveButton> buttons;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    ActiveButton found;
    found.name = button->gameObject()->name();
    const engine::RectTransform* rect = button->GetComponent<engine::RectTransform>();
    // ScreenCentre has to come first in the chain, since it fills the pixels the bounds tests
    // read. The edges count as inside: at width 540, x = 540 is on screen.
    found.onScreen = rect && engine::CanvasSystem::ScreenCentre(*rect, found.pixels) &&
                     found.pixels.x >= 0 && found.pixels.x <= width && found.pixels.y >= 0 &&
                     found.pixels.y <= height;
    buttons.push_back(found);
  }
  return buttons;
}

bool FindActiveButton(const engine::World& world, const std::string& name, engine::Vector2& pixels,
                      std::string& why) {
  for (const ActiveButton& button : ActiveButtons(world)) {
    if (button.name != name) continue;
    // The first match settles the search, even if a later button of the same name is on screen.
    if (!button.onScreen) {
      why = "the button \"" + name + "\" is off the screen";
      return false;
    }
    pixels = button.pixels;
    return true;
  }
  why = "no active button named \"" + name + "\"";
  return false;
}

}  // namespace app
