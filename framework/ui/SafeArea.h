#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {
class RectTransform;
}

// Fits the UI rectangle on its object to the screen's safe area, once, on its first frame:
// the anchors become the safe area's corners in the 0..1 space of the screen; the offsets
// stay as they are. A later change of orientation or safe area is not followed.
class SafeArea : public engine::Component {
 public:
  // Reads the safe area and sets the rectangle's anchors.
  void Start() override;

  engine::Handle<engine::RectTransform> rectTransform;
  engine::Rect safeArea;
  engine::Vector2 minAnchor;
  engine::Vector2 maxAnchor;
};
