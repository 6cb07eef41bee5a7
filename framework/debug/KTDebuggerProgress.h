#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A progress bar of the debug overlay: a slider and an optional title.
class KTDebuggerProgress : public engine::Component {
 public:
  // The maximum first, then the value (which the slider limits to it); the title reads
  // objectName followed by " :" and shows only when showTitle is set.
  void Setup(const std::string& objectName, float maxValue, float value, bool showTitle);
  void SetValue(float value);
  void SetMaxValue(float maxValue);

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Text> title;
};
