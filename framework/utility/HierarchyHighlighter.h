#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/FontStyle.h"

namespace Scripts::Utility {

// Colours and font styles with which a tool may mark this object in a list of the scene's
// objects, for when it is active and, optionally, for when it is not. Data only.
class HierarchyHighlighter : public engine::Component {
 public:
  static constexpr engine::Color DEFAULT_BACKGROUND_COLOR{0.76f, 0.76f, 0.76f, 1};
  static constexpr engine::Color DEFAULT_BACKGROUND_COLOR_INACTIVE{0.306f, 0.396f, 0.612f, 1};
  static constexpr engine::Color DEFAULT_TEXT_COLOR{0, 0, 0, 1};

  HierarchyHighlighter() = default;
  explicit HierarchyHighlighter(engine::Color inBackgroundColor)
      : Background_Color(inBackgroundColor) {}
  HierarchyHighlighter(engine::Color inBackgroundColor, engine::Color inTextColor,
                       engine::FontStyle inFontStyle)
      : Text_Color(inTextColor), TextStyle(inFontStyle), Background_Color(inBackgroundColor) {}

  // While active.
  engine::Color Text_Color = DEFAULT_TEXT_COLOR;
  engine::FontStyle TextStyle = engine::FontStyle::Normal;
  engine::Color Background_Color = DEFAULT_BACKGROUND_COLOR;
  // While inactive, when Custom_Inactive_Colors is set.
  bool Custom_Inactive_Colors = false;
  engine::Color Text_Color_Inactive = DEFAULT_TEXT_COLOR;
  engine::FontStyle TextStyle_Inactive = engine::FontStyle::Normal;
  engine::Color Background_Color_Inactive = DEFAULT_BACKGROUND_COLOR_INACTIVE;
};

}  // namespace Scripts::Utility
