/*
 * Answers geometric questions about box, sphere and capsule solids in their own frame, centred on
 * the origin. Raycast first rejects origins inside the solid, then hands the ray to the helper for
 * its kind; the helpers rely on that check and on a unit direction. WorldExtents is the one method
 * that brings in a rotation, to size an axis-aligned world box.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1e-8f;

// Entry distance of a ray into a sphere around the frame's origin; false when it misses or
// the sphere lies behind. The origin must be outside the sphere.
bool EnterSphere(const Vector3& origin, const Vector3& direction, float radius, float& t) {
  // With a unit direction the quadratic is t * t + 2 * b * t + c = 0, and the smaller root is the
  // entry. From (0, 0, -5) along +z at radius 1: b = -5, c = 24, disc = 1, so t = 4.
  const float b = Vector3::Dot(origin, direction);
  const float c = origin.sqrMagnitude() - radius * radius;
  const float disc = b * b - c;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0;
}

// Closest point to `point` on the capsule's inner segment.
Vector3 SegmentPoint(const Vector3& point, float halfSegment, int axis) {
  Vector3 onAxis;
  onAxis[axis] = std::clamp(point[axis], -halfSegment, halfSegment);
  return onAxis;
}

bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float& t, Vector3& normal) {
  // The ray is inside the box while it is between both faces on every axis, so it enters at the
  // latest near crossing and leaves at the earliest far one. From (-3, 0, 0) along +x with half
  // extents of 1, x gives near 2 and far 4: t = 2, normal (-1, 0, 0).
  float enter = -1e30f, exit = 1e30f;
  int enterAxis = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a pair of faces never crosses them, so the axis can only rule out a hit;
    // this also avoids dividing by zero.
    if (std::fabs(d[i]) < kParallel) {
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    float near = (-h[i] - o[i]) / d[i], far = (h[i] - o[i]) / d[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = i;
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  // Raycast has ruled out an origin inside, so a negative entry means the box lies behind.
  if (enter < 0) return false;
  t = enter;
  normal = Vector3::zero();
  normal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
  return true;
}

// The capsule as the union of a side cylinder and two end spheres: the ray enters it
// where it first enters one of them.
bool RayCapsule(const Vector3& o, const Vector3& d, float r, float hs, int axis, float& t,
                Vector3& normal) {
  bool found = false;
  // Without the components along the axis, the side cylinder becomes a circle around the origin.
  Vector3 oFlat = o, dFlat = d;
  oFlat[axis] = 0;
  dFlat[axis] = 0;
  const float a = dFlat.sqrMagnitude();
  // A ray running along the axis cannot enter through the side, and dividing by a would blow up;
  // the end spheres alone decide it.
  if (a > kParallel) {
    const float b = Vector3::Dot(oFlat, dFlat);
    const float c = oFlat.sqrMagnitude() - r * r;
    const float disc = b * b - a * c;
    if (disc >= 0) {
      const float side = (-b - std::sqrt(disc)) / a;
      const float along = o[axis] + d[axis] * side;
      // Beyond the segment the endless cylinder is not part of the capsule; a hit there is left to
      // the end spheres.
      if (side >= 0 && std::fabs(along) <= hs) {
        t = side;
        normal = (oFlat + dFlat * side) / r;
        found = true;
      }
    }
  }
  for (float end : {-hs, hs}) {
    Vector3 cap;
    cap[axis] = end;
    float capT = 0;
    // The nearest entry wins. From (0, 3, 0) straight down with r and hs of 0.5 along y, the lower
    // sphere gives 3 and the upper one then replaces it with 2.
    if (EnterSphere(o - cap, d, r, capT) && (!found || capT < t)) {
      t = capT;
      normal = (o + d * capT - cap) / r;
      found = true;
    }
  }
  return found;
}

}  // namespace

ColliderShape ColliderShape::Box(const Vector3& halfExtents) {
  ColliderShape shape;
  shape.kind = Kind::Box;
  shape.halfExtents = halfExtents;
  return shape;
}

ColliderShape ColliderShape::Sphere(float radius) {
  ColliderShape shape;
  shape.kind = Kind::Sphere;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float halfSegment, int axis) {
  ColliderShape shape;
  shape.kind = Kind::Capsule;
  shape.radius = radius;
  shape.halfSegment = halfSegment;
  // The axis later indexes vector components, so it is kept within 0..2.
  shape.axis = std::clamp(axis, 0, 2);
  return shape;
}

bool ColliderShape::Contains(const Vector3& p) const {
  switch (kind) {
    case Kind::Box:
      return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y &&
             std::fabs(p.z) <= halfExtents.z;
    case Kind::Sphere:
      return p.sqrMagnitude() <= radius * radius;
    case Kind::Capsule:
      return (p - SegmentPoint(p, halfSegment, axis)).sqrMagnitude() <= radius * radius;
  }
  return false;
}

bool ColliderShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance, Vector3& normal) const {
  if (Contains(origin)) return false;
  float t = 0;
  bool hit = false;
  switch (kind) {
    case Kind::Box:
      hit = RayBox(origin, direction, halfExtents, t, normal);
      break;
    case Kind::Sphere:
      hit = EnterSphere(origin, direction, radius, t);
      if (hit) normal = (origin + direction * t) / radius;
      break;
    case Kind::Capsule:
      hit = RayCapsule(origin, direction, radius, halfSegment, axis, t, normal);
      break;
  }
  // distance is written only for a hit in range, but normal may already have changed when a hit is
  // too far.
  if (!hit || t > maxDistance) return false;
  distance = t;
  return true;
}

Vector3 ColliderShape::WorldExtents(const Quaternion& rotation) const {
  if (kind == Kind::Sphere) return Vector3(radius, radius, radius);
  Vector3 local = halfExtents;
  // Only the capsule's inner segment is turned; the radius reaches equally far in all directions
  // and is added at the end.
  if (kind == Kind::Capsule) {
    local = Vector3::zero();
    local[axis] = halfSegment;
  }
  const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                           rotation * Vector3::forward()};
  Vector3 extents;
  // Summing absolute parts finds the farthest corner: a box with half extents of 1 turned 45
  // degrees about y reaches about 0.707 + 0.707 = 1.414 along x.
  for (int i = 0; i < 3; ++i) {
    extents.x += std::fabs(axes[i].x) * local[i];
    extents.y += std::fabs(axes[i].y) * local[i];
    extents.z += std::fabs(axes[i].z) * local[i];
  }
  if (kind == Kind::Capsule) extents += Vector3(radius, radius, radius);
  return extents;
}

}  // namespace engine
