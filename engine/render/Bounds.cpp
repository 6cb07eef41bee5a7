/*
 * Moves between a box's corners and its stored centre and half-size.
 */
#include "engine/render/Bounds.h"

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  // Corners at 2 and 6 on one axis give centre 4 and extents 2.
  center = (min + max) * 0.5f;
  extents = (max - min) * 0.5f;
}

void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

bool Bounds::Contains(Vector3 point) const {
  const Vector3 low = min(), high = max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
         point.z >= low.z && point.z <= high.z;
}

}  // namespace engine
