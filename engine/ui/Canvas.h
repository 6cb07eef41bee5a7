#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where a canvas is drawn. Only the screen overlay exists; the other modes draw as it.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree drawn over the world, in screen pixels. A root canvas covers the
// screen: it sets its own RectTransform to the screen's size divided by its scale (from a
// CanvasScaler on the same object) and places itself so that world positions under it are
// screen pixels. Canvases draw in increasing sorting order; a canvas nested in another is
// drawn as part of its root.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  // drawn as an overlay in any case
  int sortingOrder = 0;                                    // higher draws later, on top

  // Pixels per canvas unit (the CanvasScaler's, or 1).
  float scaleFactor() const;
  // True when no ancestor has a canvas.
  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas();

  // Sizes and places the root canvas for the screen (the canvas pass calls this).
  void FitToScreen(int width, int height);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
