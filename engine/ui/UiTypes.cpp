/*
 * Registers the UI enums, components and animated properties under the names that content uses.
 * RegisterUiTypes runs the groups in turn: enums first, then layout, graphics and controls, with
 * the slider and the animated properties last. A Field entry points straight at a member, while a
 * Property entry goes through a getter and a setter, so whatever the setter does also happens when
 * the value is set this way. Method entries name functions that can be called by name, such as
 * from a control's authored calls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Pairs each name with its enumerator explicitly, so the order of the entries does not decide the
// values. A new enumerator has no name here until it gets its own entry.
void RegisterEnums() {
  RegisterEnum<RenderMode>("RenderMode")
      .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
      .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
      .Value("WorldSpace", RenderMode::WorldSpace);
  RegisterEnum<ScaleMode>("ScaleMode")
      .Value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
      .Value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize);
  RegisterEnum<ScreenMatchMode>("ScreenMatchMode")
      .Value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
      .Value("Expand", ScreenMatchMode::Expand)
      .Value("Shrink", ScreenMatchMode::Shrink);
  RegisterEnum<ImageType>("ImageType")
      .Value("Simple", ImageType::Simple)
      .Value("Filled", ImageType::Filled);
  RegisterEnum<FillMethod>("FillMethod")
      .Value("Horizontal", FillMethod::Horizontal)
      .Value("Vertical", FillMethod::Vertical)
      .Value("Radial360", FillMethod::Radial360);
  RegisterEnum<FontStyle>("FontStyle")
      .Value("Normal", FontStyle::Normal)
      .Value("Bold", FontStyle::Bold)
      .Value("Italic", FontStyle::Italic)
      .Value("BoldAndItalic", FontStyle::BoldAndItalic);
  // Names may be listed in any order, but the enumerators' own order matters: TextLayout works out
  // row and column from their numbers.
  RegisterEnum<TextAnchor>("TextAnchor")
      .Value("UpperLeft", TextAnchor::UpperLeft)
      .Value("UpperCenter", TextAnchor::UpperCenter)
      .Value("UpperRight", TextAnchor::UpperRight)
      .Value("MiddleLeft", TextAnchor::MiddleLeft)
      .Value("MiddleCenter", TextAnchor::MiddleCenter)
      .Value("MiddleRight", TextAnchor::MiddleRight)
      .Value("LowerLeft", TextAnchor::LowerLeft)
      .Value("LowerCenter", TextAnchor::LowerCenter)
      .Value("LowerRight", TextAnchor::LowerRight);
  RegisterEnum<HorizontalWrapMode>("HorizontalWrapMode")
      .Value("Wrap", HorizontalWrapMode::Wrap)
      .Value("Overflow", HorizontalWrapMode::Overflow);
  RegisterEnum<SliderDirection>("SliderDirection")
      .Value("LeftToRight", SliderDirection::LeftToRight)
      .Value("RightToLeft", SliderDirection::RightToLeft)
      .Value("BottomToTop", SliderDirection::BottomToTop)
      .Value("TopToBottom", SliderDirection::TopToBottom);
}

// The canvas, its scaler, the rectangles and the groups. A RectTransform's values go through
// its setters, which keep the Transform's local position in step with the anchored position.
void RegisterLayout() {
  // These are plain members, registered directly with no setter run on a write.
  RegisterType<Canvas, Component>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("passPressesToWorld", &Canvas::passPressesToWorld);
  RegisterType<CanvasScaler, Component>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
  RegisterType<RectTransform, Component>("RectTransform")
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::anchoredPosition,
                &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  // Alpha appears both as a property, for a stored value, and as the method SetAlpha, for a call
  // that passes one.
  RegisterType<CanvasGroup, Component>("CanvasGroup")
      .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

// Graphic comes before Image and Text, which name it as their base and add only their own entries;
// colour and raycastTarget are registered once, on Graphic.
void RegisterGraphics() {
  RegisterType<Graphic, Component>("Graphic")
      .Property("color", &Graphic::color, &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
  RegisterType<Image, Graphic>("Image")
      .Property("sprite", &Image::sprite, &Image::SetSprite)
      .Property("type", &Image::type, &Image::SetType)
      .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
      .Method("SetFillAmount", &Image::SetFillAmount);
  // Going through the setters matters here: each one marks the vertices dirty when it stores a new
  // value, and a direct write to the member would leave old quads in place. The font has no entry,
  // so a text uses the default one until SetFont is called.
  RegisterType<Text, Graphic>("Text")
      .Property("text", &Text::text, &Text::SetText)
      .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
      .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
      .Property("alignment", &Text::alignment, &Text::SetAlignment)
      .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
      .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
      .Method("SetText", &Text::SetText);
}

// Colours as channels r, g, b, a.
template <class T>
void RegisterColor(const char* typeName) {
  // The channel names, the reads and the writes must keep the same order. Values 1, 0, 0, 0.5
  // become a half-transparent red, set in one SetColor call.
  AnimatedProperties::Register<T>(
      typeName, "color", {"r", "g", "b", "a"},
      [](T& graphic, float* out) {
        const Color c = graphic.color();
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
      },
      [](T& graphic, const float* in) { graphic.SetColor(Color(in[0], in[1], in[2], in[3])); });
}

void RegisterAnimatedProperties() {
  // A single number needs no channel names, so the list is empty and only element 0 is used.
  AnimatedProperties::Register<CanvasGroup>(
      "CanvasGroup", "alpha", {}, [](CanvasGroup& group, float* out) { out[0] = group.alpha(); },
      [](CanvasGroup& group, const float* in) { group.SetAlpha(in[0]); });
  // Registered once per concrete type, since the type name is part of the registration; the
  // template spares repeating the same lambdas.
  RegisterColor<Image>("Image");
  RegisterColor<Text>("Text");
}

// The controls but the slider; their values go through setters.
void RegisterControls() {
  // Comes before Button and Toggle, which name it as their base.
  RegisterType<Selectable, Component>("Selectable")
      .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Property<Handle<Graphic>>("targetGraphic", &Selectable::targetGraphic,
                                 &Selectable::SetTargetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Method("SetInteractable", &Selectable::SetInteractable);
  RegisterType<Button, Selectable>("Button")
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);
  // The stored isOn uses the setter that does not notify, so applying authored state fires no
  // onValueChanged. The method SetIsOn does fire it when the state really changes.
  RegisterType<Toggle, Selectable>("Toggle")
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Property<Handle<Graphic>>("graphic", &Toggle::graphic, &Toggle::SetGraphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace

// Selectable is registered by RegisterControls before the slider below, which has it as its base.
// The slider is set up in this function itself because the friendship that opens its private
// members covers this function and not the helpers.
void RegisterUiTypes() {
  RegisterEnums();
  RegisterLayout();
  RegisterGraphics();
  RegisterControls();
  // A slider's range and value are set as they are authored, without firing onValueChanged
  // (its Start holds the value in the range); Slider befriends this function for them.
  RegisterType<Slider, Selectable>("Slider")
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
  // Animation drives the same setters as ordinary code, so an animated text colour or group alpha
  // takes the same path as a direct call.
  RegisterAnimatedProperties();
}

}  // namespace engine
