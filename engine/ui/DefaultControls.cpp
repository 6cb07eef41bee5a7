/*
 * Each control is built as a small tree of objects: MakeObject creates and parents a rectangle,
 * Stretch or explicit anchors place it, and AddImage and AddText put something visible on it. The
 * control component on the root is then handed the child parts it drives, so those parts must
 * exist before the setters run. The root object is what the caller gets back, with its children
 * already attached.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

const Color kTextColor(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);

// The parent is set before the RectTransform is added, so size and position are given to a
// rectangle already in its final place in the tree. Without a parent the object stays a root.
RectTransform* MakeObject(const char* name, Vector2 size, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name);
  if (parent) object->transform()->SetParent(parent->transform(), false);
  RectTransform* rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(Vector2::zero());
  return rect;
}

// Anchors at the parent's two opposite corners make the offsets act as insets: positive values in
// offsetMin and negative ones in offsetMax shrink the rectangle. In a 160 x 20 parent, {23, 1} and
// {-5, -2} leave 160 - 23 - 5 = 132 by 20 - 1 - 2 = 17.
void Stretch(RectTransform* rect, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
  rect->SetAnchorMin(Vector2::zero());
  rect->SetAnchorMax(Vector2::one());
  rect->SetSizeDelta(Vector2::zero());
  rect->SetAnchoredPosition(Vector2::zero());
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
}

Image* AddImage(RectTransform* rect, const std::shared_ptr<Sprite>& sprite) {
  Image* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  return image;
}

Text* AddText(RectTransform* rect, const char* words) {
  Text* text = rect->gameObject()->AddComponent<Text>();
  text->SetText(words);
  text->SetColor(kTextColor);
  text->SetFontSize(14);
  return text;
}

}  // namespace

GameObject* DefaultControls::CreateText(const Resources& resources) {
  RectTransform* rect = MakeObject("Text", {160, 30});
  AddText(rect, "New Text");
  return rect->gameObject();
}

GameObject* DefaultControls::CreateImage(const Resources& resources) {
  RectTransform* rect = MakeObject("Image", {100, 100});
  AddImage(rect, nullptr);
  return rect->gameObject();
}

GameObject* DefaultControls::CreateToggle(const Resources& resources) {
  RectTransform* root = MakeObject("Toggle", {160, 20});
  Toggle* toggle = root->gameObject()->AddComponent<Toggle>();
  RectTransform* background = MakeObject("Background", {20, 20}, root->gameObject());
  // With both anchors on the parent's top left corner, the position is measured from there. {10,
  // -10} is half of the 20 x 20 box, which sets a centred pivot so that the box touches both
  // edges.
  background->SetAnchorMin({0, 1});
  background->SetAnchorMax({0, 1});
  background->SetAnchoredPosition({10, -10});
  Image* box = AddImage(background, resources.standard);
  RectTransform* check = MakeObject("Checkmark", {20, 20}, background->gameObject());
  Image* mark = AddImage(check, resources.checkmark);
  RectTransform* label = MakeObject("Label", {0, 0}, root->gameObject());
  Stretch(label, {23, 1}, {-5, -2});
  AddText(label, "Toggle");
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(mark);
  // The state is set after the checkmark is assigned, so the toggle already knows the graphic that
  // shows it.
  toggle->SetIsOnWithoutNotify(true);
  return root->gameObject();
}

GameObject* DefaultControls::CreateButton(const Resources& resources) {
  RectTransform* root = MakeObject("Button", {160, 30});
  Image* image = AddImage(root, resources.standard);
  Button* button = root->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  RectTransform* label = MakeObject("Text", {0, 0}, root->gameObject());
  Stretch(label);
  AddText(label, "Button")->SetAlignment(TextAnchor::MiddleCenter);
  return root->gameObject();
}

GameObject* DefaultControls::CreateSlider(const Resources& resources) {
  RectTransform* root = MakeObject("Slider", {160, 20});
  RectTransform* background = MakeObject("Background", {0, 0}, root->gameObject());
  Stretch(background);
  // These anchors replace the full-height ones from Stretch: the bar spans the middle half of the
  // height, 10 of the root's 20 units.
  background->SetAnchorMin({0, 0.25f});
  background->SetAnchorMax({1, 0.75f});
  AddImage(background, resources.background);
  RectTransform* fillArea = MakeObject("Fill Area", {0, 0}, root->gameObject());
  Stretch(fillArea, {5, 5}, {-15, -5});
  RectTransform* fill = MakeObject("Fill", {10, 0}, fillArea->gameObject());
  AddImage(fill, resources.standard);
  RectTransform* handleArea = MakeObject("Handle Slide Area", {0, 0}, root->gameObject());
  // The inset of 10 is half the handle's width of 20, so a handle centred on either end of this
  // area reaches the slider's edge but does not pass it.
  Stretch(handleArea, {10, 0}, {-10, 0});
  RectTransform* handle = MakeObject("Handle", {20, 0}, handleArea->gameObject());
  Image* knob = AddImage(handle, resources.knob);
  Slider* slider = root->gameObject()->AddComponent<Slider>();
  // The slider gets the inner fill and handle, not the two areas around them, which serve as their
  // parents and reference rectangles.
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetTargetGraphic(knob);
  return root->gameObject();
}

}  // namespace engine
