/*
 * Publishes an enabled group on its RectTransform, where the canvas pass reads it, and answers
 * whether controls may react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = Mathf::Clamp01(alpha);
}

// Looks at every component, so several groups on one object all count, and one non-interactable
// group anywhere above is enough to refuse. A null object is allowed.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const GameObject* at = object; at; at = at->parentObject()) {
    for (const auto& component : at->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group && group->isActiveAndEnabled() && !group->interactable_) return false;
    }
  }
  return true;
}

void CanvasGroup::OnEnable() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) rect = gameObject()->AddComponent<RectTransform>();
  rect->SetGroup(this);
}

void CanvasGroup::OnDisable() {
  if (RectTransform* rect = GetComponent<RectTransform>()) {
    // Leaves the link alone if another group has taken it.
    if (rect->group() == this) rect->SetGroup(nullptr);
  }
}

}  // namespace engine
