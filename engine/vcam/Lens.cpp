/*
 * Mixes two lenses for a blend and fits an orthographic view to the screen's shape.
 */
#include "engine/vcam/Lens.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

Lens Lens::Lerp(const Lens& a, const Lens& b, float t) {
  t = Mathf::Clamp01(t);
  Lens lens;
  lens.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
  lens.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
  lens.minimumWidth = Mathf::Lerp(a.minimumWidth, b.minimumWidth, t);
  lens.orthographic = t < 0.5f ? a.orthographic : b.orthographic;
  return lens;
}

float Lens::OrthographicSizeFor(float aspect) const {
  // Leaves before the division when no width is asked for or the aspect is unusable.
  if (minimumWidth <= 0 || aspect <= 0) return orthographicSize;
  // With orthographicSize 5 and minimumWidth 9, aspect 0.5 gives max(5, 9 / 2 / 0.5) = 9, while
  // aspect 1 gives 4.5 and so keeps 5.
  return std::max(orthographicSize, minimumWidth / 2 / aspect);
}

}  // namespace engine
