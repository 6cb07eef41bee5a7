/*
 * Fires the click event for pointer clicks and direct calls alike, checking interactability at
 * each press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
