/*
 * Passes values on to a slider and a title, both optional: a missing one is skipped without a
 * message.
 */
#include "framework/debug/KTDebuggerProgress.h"

#include "engine/core/GameObject.h"

void KTDebuggerProgress::Setup(const std::string& objectName, float maxValue, float value,
                               bool showTitle) {
  // With an old maximum of 1 still set, a value of 50 would be cut to 1.
  SetMaxValue(maxValue);
  SetValue(value);
  if (!title) return;
  if (showTitle) title->SetText(objectName + " :");
  title->gameObject()->SetActive(showTitle);
}

void KTDebuggerProgress::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

void KTDebuggerProgress::SetMaxValue(float maxValue) {
  if (slider) slider->SetMaxValue(maxValue);
}
