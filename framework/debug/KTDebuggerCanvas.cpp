/*
 * Keeps one list of handles per kind of element and uses the game object's own name as the key
 * within that list. Each Draw method looks the name up, makes and places the element through Adopt
 * when no live one is found, then writes the content whether it is new or not. The removers share
 * Remove, which drops the handle and destroys the object. Rect and anchor are read only at
 * creation, so moving a label or bar means removing it and drawing it again.
 */
#include "framework/debug/KTDebuggerCanvas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Vandrel::Utility::Debugger {

namespace {

// The first element whose object bears the name; elements destroyed elsewhere are passed over.
template <class T>
typename std::vector<engine::Handle<T>>::iterator Lookup(std::vector<engine::Handle<T>>& list,
                                                         const std::string& objectName) {
  return std::find_if(list.begin(), list.end(), [&](const engine::Handle<T>& element) {
    // The null test comes first because a handle whose object was destroyed elsewhere stays in the
    // list.
    return element && element->gameObject()->name() == objectName;
  });
}

// Takes the element out of the list and destroys its object; false when the name is unknown.
template <class T>
bool Remove(std::vector<engine::Handle<T>>& list, const std::string& objectName) {
  auto found = Lookup(list, objectName);
  if (found == list.end()) return false;
  // The object is fetched before the erase, which invalidates the iterator and drops the handle it
  // refers to.
  engine::GameObject* object = (*found)->gameObject();
  list.erase(found);
  object->world().Destroy(object);
  return true;
}

}  // namespace

void KTDebuggerCanvas::SetupResources(std::shared_ptr<engine::Sprite> background,
                                      std::shared_ptr<engine::Sprite> standard,
                                      std::shared_ptr<engine::Sprite> checkmark,
                                      std::shared_ptr<engine::Sprite> knob) {
  UIresources.background = std::move(background);
  UIresources.standard = std::move(standard);
  UIresources.checkmark = std::move(checkmark);
  UIresources.knob = std::move(knob);
}

void KTDebuggerCanvas::DrawText(const std::string& objectName, engine::Rect rect, Anchors anchor,
                                const std::string& text, engine::Color clr, int fontSize,
                                engine::FontStyle style) {
  auto found = Lookup(texts, objectName);
  // Null means the name is new or its element was destroyed elsewhere; both cases lead to a fresh
  // element.
  engine::Text* label = found != texts.end() ? found->get() : nullptr;
  if (!label) {
    engine::GameObject* made = engine::DefaultControls::CreateText(UIresources);
    Adopt(made, objectName, rect, anchor, true);
    label = made->GetComponent<engine::Text>();
    texts.emplace_back(label);
  }
  label->SetText(text);
  label->SetColor(clr);
  label->SetFontSize(fontSize);
  label->SetFontStyle(style);
}

void KTDebuggerCanvas::RemoveText(const std::string& objectName) {
  if (!Remove(texts, objectName)) engine::Debug::Log("'" + objectName + "' text not founded!");
}

void KTDebuggerCanvas::DrawToggle(const std::string& objectName, engine::Rect rect, Anchors anchor,
                                  bool enabled, const std::string& label) {
  auto found = Lookup(toggles, objectName);
  engine::Toggle* toggle = found != toggles.end() ? found->get() : nullptr;
  if (!toggle) {
    engine::GameObject* made = engine::DefaultControls::CreateToggle(UIresources);
    Adopt(made, objectName, rect, anchor, true);
    toggle = made->GetComponent<engine::Toggle>();
    toggles.emplace_back(toggle);
  }
  // Runs on every draw, so a caller that redraws with a fixed value overrides a flip made in
  // between.
  toggle->SetIsOn(enabled);
  if (auto* text = toggle->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
}

void KTDebuggerCanvas::DrawProgress(const std::string& objectName, engine::Rect rect,
                                    Anchors anchor, float value, float maxValue, bool showTitle) {
  auto found = Lookup(progressBars, objectName);
  KTDebuggerProgress* bar = found != progressBars.end() ? found->get() : nullptr;
  if (!bar) {
    // The template is needed only for a new bar; bars already made keep updating without it.
    if (!progressPrefab) {
      engine::Debug::Log("'" + objectName + "' progress has no template to be made from");
      return;
    }
    engine::GameObject* made = progressPrefab->Instantiate(transform());
    if (!made) return;
    // False because Instantiate was already given the overlay's transform as parent.
    Adopt(made, objectName, rect, anchor, false);
    bar = made->GetComponent<KTDebuggerProgress>();
    // Without the component the copy could not be found or updated later, so it is destroyed and
    // nothing enters the list.
    if (!bar) {
      engine::Debug::Log("'" + objectName + "' progress template has no KTDebuggerProgress");
      made->world().Destroy(made);
      return;
    }
    progressBars.emplace_back(bar);
  }
  bar->Setup(objectName, maxValue, value, showTitle);
}

void KTDebuggerCanvas::RemoveProgress(const std::string& objectName) {
  if (!Remove(progressBars, objectName)) {
    engine::Debug::Log("'" + objectName + "' progress not founded!");
  }
}

Anchor KTDebuggerCanvas::GetAnchor(Anchors anchor) {
  // One point serves as both corners and the pivot, so the anchor is a single spot and the element
  // is aligned by its own matching point: a corner anchor lines up the element's same corner,
  // shifted by the rect's x and y.
  const engine::Vector2 point = AnchorPoint(anchor);
  return {point, point, point};
}

void KTDebuggerCanvas::SetRectTransformAnchor(engine::RectTransform* rectTransform,
                                              Anchors anchor) {
  const Anchor corners = GetAnchor(anchor);
  rectTransform->SetAnchorMin(corners.min);
  rectTransform->SetAnchorMax(corners.max);
  rectTransform->SetPivot(corners.pivot);
}

void KTDebuggerCanvas::Adopt(engine::GameObject* element, const std::string& objectName,
                             engine::Rect rect, Anchors anchor, bool keepWorldPlacement) {
  element->SetName(objectName);
  if (keepWorldPlacement) element->transform()->SetParent(transform(), true);
  auto* rectTransform = element->GetComponent<engine::RectTransform>();
  if (!rectTransform) return;
  // The anchor goes first because the position that follows is measured from it.
  SetRectTransformAnchor(rectTransform, anchor);
  rectTransform->SetAnchoredPosition({rect.x, rect.y});
  rectTransform->SetSizeDelta({rect.width, rect.height});
}

}  // namespace Vandrel::Utility::Debugger
