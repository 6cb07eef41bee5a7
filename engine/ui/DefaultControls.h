#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

// Ready-made UI objects for code that builds UI at run time (the debug overlay). Each is
// made in the current world's active scene with no parent; the caller places it.
class DefaultControls {
 public:
  // Sprites the made controls use; an empty one draws a plain rectangle.
  struct Resources {
    std::shared_ptr<Sprite> standard;
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> inputField;
    std::shared_ptr<Sprite> knob;
    std::shared_ptr<Sprite> checkmark;
    std::shared_ptr<Sprite> dropdown;
    std::shared_ptr<Sprite> mask;
  };

  // "Text": a 160 x 30 label reading "New Text", dark grey, size 14.
  static GameObject* CreateText(const Resources& resources);
  // "Toggle": a 160 x 20 toggle, on, with "Background" (a 20 x 20 box at its top left)
  // holding "Checkmark", and "Label" (a text reading "Toggle").
  static GameObject* CreateToggle(const Resources& resources);
  // "Image": a 100 x 100 white image.
  static GameObject* CreateImage(const Resources& resources);
  // "Button": a 160 x 30 button with an image and a "Text" child reading "Button".
  static GameObject* CreateButton(const Resources& resources);
  // "Slider": a 160 x 20 slider with "Background", "Fill Area"/"Fill" and
  // "Handle Slide Area"/"Handle".
  static GameObject* CreateSlider(const Resources& resources);
};

}  // namespace engine
