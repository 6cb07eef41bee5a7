/*
 * Turns the screen's safe area from pixels into anchor fractions, once, at Start.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void SafeArea::Start() {
  rectTransform = GetComponent<engine::RectTransform>();
  safeArea = engine::Screen::safeArea();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // On a 1000 x 2000 screen, an area at (0, 100) of size 1000 x 1800 gives anchors (0, 0.05) and
  // (1, 0.95).
  minAnchor = {safeArea.x / width, safeArea.y / height};
  maxAnchor = {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height};
  if (!rectTransform) {
    engine::Debug::Log("SafeArea on '" + name() + "': no UI rectangle to fit");
    return;
  }
  rectTransform->SetAnchorMin(minAnchor);
  rectTransform->SetAnchorMax(maxAnchor);
}
