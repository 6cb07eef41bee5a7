#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where a canvas is drawn: over the screen (ScreenSpaceCamera draws as the overlay does),
// or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A screen canvas is drawn over the world, in screen pixels: it
// covers the screen, setting its own RectTransform to the screen's size divided by its
// scale (from a CanvasScaler on the same object), and places itself so that world positions
// under it are screen pixels. Screen canvases draw in increasing sorting order.
//
// A world-space canvas (renderMode WorldSpace) is a panel on a world object: its
// RectTransform keeps its authored size, in the object's local units, and its transform
// places, turns and scales it with its parents (a ferry's pop-up moves with the ferry). It
// is drawn in every camera's view after the world's meshes, hidden by what is nearer, and
// its text is baked at the CanvasScaler's dynamicPixelsPerUnit pixels per unit (1 without a
// scaler). Its buttons, images and texts work as on the screen and take presses through
// the same event system; see CanvasSystem for which press goes where.
//
// A canvas nested in another is drawn as part of its root.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  // screen overlay or world space
  int sortingOrder = 0;  // screen canvases: higher draws later, on top
  // Screen canvases: a press whose first target is here still reaches the world's colliders
  // under it. For a screen-wide touch area that watches every press (an on-screen stick);
  // any other screen UI takes its presses from the world.
  bool passPressesToWorld = false;

  // Whether this canvas's root is drawn in the world.
  bool isWorldSpace() const;
  // Pixels per canvas unit: on the screen the CanvasScaler's scale, in the world its
  // dynamicPixelsPerUnit; 1 without a scaler.
  float scaleFactor() const;
  // True when no ancestor has a canvas.
  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas();
  const Canvas* rootCanvas() const;

  // Sizes and places a root screen canvas for the screen (the canvas pass calls this).
  void FitToScreen(int width, int height);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
