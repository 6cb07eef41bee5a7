#include "framework/debug/FPSText.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace Vandrel::Utility {

void FPSText::Update() {
  const float fps = Step(engine::Time::unscaledDeltaTime());
  if (fpsText) fpsText->SetText(std::to_string(static_cast<long long>(fps)));
}

float FPSText::Step(float frameTime) {
  deltaTime += (frameTime - deltaTime) * 0.1f;
  // No time yet stands for no count rather than an endless one.
  if (!(deltaTime > 0)) return 0;
  return std::ceil(1.0f / deltaTime);
}

}  // namespace Vandrel::Utility
