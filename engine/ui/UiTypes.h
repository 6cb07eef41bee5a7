#pragma once

namespace engine {

// Registers the UI components for content - Canvas, CanvasScaler, RectTransform,
// CanvasGroup, Graphic (the base: color, raycastTarget), Image, Text, Selectable (the base of
// the controls), Button, Toggle, Slider, with their enums - and the properties animation
// clips may drive on them: "CanvasGroup" "alpha", and "Image" and "Text" "color" (channels
// r, g, b, a). References between UI components (targetGraphic, graphic, fillRect,
// handleRect) are handles, so a copy of a control points at its own copy's parts; onClick and
// onValueChanged are authored as lists of editor-bound calls.
void RegisterUiTypes();

}  // namespace engine
