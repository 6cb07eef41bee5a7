#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/debug/Anchor.h"
#include "framework/debug/Anchors.h"
#include "framework/debug/KTDebuggerProgress.h"

namespace Vandrel::Utility::Debugger {

// A debug overlay on a canvas that game code fills with text labels, toggles and progress
// bars, each known by a name. Drawing a name for the first time makes and places the element;
// drawing it again only updates its content.
class KTDebuggerCanvas : public engine::Component {
 public:
  // Sprites for the labels and toggles made from now on.
  void SetupResources(std::shared_ptr<engine::Sprite> background,
                      std::shared_ptr<engine::Sprite> standard,
                      std::shared_ptr<engine::Sprite> checkmark,
                      std::shared_ptr<engine::Sprite> knob);
  // A text label at rect (x, y, width, height) from the anchor.
  void DrawText(const std::string& objectName, engine::Rect rect, Anchors anchor,
                const std::string& text, engine::Color clr, int fontSize, engine::FontStyle style);
  // Removes a label; a name never drawn is logged and changes nothing.
  void RemoveText(const std::string& objectName);
  // A toggle with a label.
  void DrawToggle(const std::string& objectName, engine::Rect rect, Anchors anchor, bool enabled,
                  const std::string& label);
  // A progress bar made from progressPrefab.
  void DrawProgress(const std::string& objectName, engine::Rect rect, Anchors anchor, float value,
                    float maxValue, bool showTitle);
  // Removes a progress bar; a name never drawn is logged and changes nothing.
  void RemoveProgress(const std::string& objectName);

  engine::Handle<engine::Prefab> progressPrefab;                 // carries a KTDebuggerProgress
  std::vector<engine::Handle<engine::Text>> texts;               // the labels made so far
  std::vector<engine::Handle<engine::Toggle>> toggles;           // the toggles made so far
  std::vector<engine::Handle<KTDebuggerProgress>> progressBars;  // the bars made so far

 private:
  static Anchor GetAnchor(Anchors anchor);
  static void SetRectTransformAnchor(engine::RectTransform* rectTransform, Anchors anchor);
  // Names a new element, hangs it under the overlay and places it.
  void Adopt(engine::GameObject* element, const std::string& objectName, engine::Rect rect,
             Anchors anchor, bool keepWorldPlacement);

  engine::DefaultControls::Resources UIresources;
};

}  // namespace Vandrel::Utility::Debugger
