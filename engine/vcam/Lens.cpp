#include "engine/vcam/Lens.h"

#include "engine/core/Mathf.h"

namespace engine {

Lens Lens::Lerp(const Lens& a, const Lens& b, float t) {
  t = Mathf::Clamp01(t);
  Lens lens;
  lens.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
  lens.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
  lens.orthographic = t < 0.5f ? a.orthographic : b.orthographic;
  return lens;
}

}  // namespace engine
