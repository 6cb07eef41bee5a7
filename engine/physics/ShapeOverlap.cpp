/*
 * Decides whether two placed solids overlap, with one routine for each supported pairing. Test
 * picks the routine by kind and swaps the arguments where needed, so that the sphere comes first.
 * Pairs with a sphere compare a squared distance with a squared reach, which avoids a square root,
 * while two boxes are searched for an axis that separates them. Handles must be asked first, since
 * Test has no branch that refuses a pair.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = ColliderShape::Kind;

// Slack for nearly parallel box edges, whose cross products vanish.
constexpr float kParallelSlack = 1e-6f;

void AxesOf(const Quaternion& rotation, Vector3 (&axes)[3]) {
  axes[0] = rotation * Vector3::right();
  axes[1] = rotation * Vector3::up();
  axes[2] = rotation * Vector3::forward();
}

}  // namespace

bool ShapeOverlap::Handles(Kind a, Kind b) {
  if (a == Kind::Capsule && b == Kind::Capsule) return false;
  // At most one shape is a capsule here, and it needs a sphere as its partner, so box with capsule
  // is refused.
  if (a == Kind::Capsule || b == Kind::Capsule) return a == Kind::Sphere || b == Kind::Sphere;
  return true;
}

bool ShapeOverlap::Test(const PlacedShape& a, const PlacedShape& b) {
  const Kind ka = a.shape.kind, kb = b.shape.kind;
  if (ka == Kind::Sphere && kb == Kind::Sphere) {
    const float reach = a.shape.radius + b.shape.radius;
    return (a.position - b.position).sqrMagnitude() <= reach * reach;
  }
  if (ka == Kind::Box && kb == Kind::Box) return Boxes(a, b);
  if (ka == Kind::Sphere) return kb == Kind::Box ? SphereBox(a, b) : SphereCapsule(a, b);
  // Here b is taken to be the sphere, which holds only for pairs Handles accepts.
  return ka == Kind::Box ? SphereBox(b, a) : SphereCapsule(b, a);
}

bool ShapeOverlap::SphereBox(const PlacedShape& sphere, const PlacedShape& box) {
  const Vector3 local = Quaternion::Inverse(box.rotation) * (sphere.position - box.position);
  const Vector3 h = box.shape.halfExtents;
  // A centre inside the box is its own nearest point, so the distance is zero and the shapes
  // overlap.
  const Vector3 nearest(std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                        std::clamp(local.z, -h.z, h.z));
  const float r = sphere.shape.radius;
  return (local - nearest).sqrMagnitude() <= r * r;
}

bool ShapeOverlap::SphereCapsule(const PlacedShape& sphere, const PlacedShape& capsule) {
  const Vector3 local =
      Quaternion::Inverse(capsule.rotation) * (sphere.position - capsule.position);
  Vector3 onSegment;
  const int axis = capsule.shape.axis;
  // Only the coordinate along the capsule's axis varies: with halfSegment 1, a centre at 3 is
  // clamped to 1.
  onSegment[axis] = std::clamp(local[axis], -capsule.shape.halfSegment, capsule.shape.halfSegment);
  const float reach = sphere.shape.radius + capsule.shape.radius;
  return (local - onSegment).sqrMagnitude() <= reach * reach;
}

// The separating-axis test of two oriented boxes: the three face axes of each and the nine
// cross products of their edges.
bool ShapeOverlap::Boxes(const PlacedShape& a, const PlacedShape& b) {
  Vector3 ua[3], ub[3];
  AxesOf(a.rotation, ua);
  AxesOf(b.rotation, ub);
  const Vector3 ea = a.shape.halfExtents, eb = b.shape.halfExtents;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(ua[i], ub[j]);
      // Without the slack, parallel edges bring both sides of the edge test close to zero, and
      // rounding could then report a false gap.
      absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
    }
  }
  const Vector3 d = b.position - a.position;
  const float t[3] = {Vector3::Dot(d, ua[0]), Vector3::Dot(d, ua[1]), Vector3::Dot(d, ua[2])};
  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    // For aligned boxes of half extent 1, an offset of 2.5 exceeds the reach of about 2 and
    // separates them.
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    // Column j of r is b's axis seen in a's frame, so the offset t can be reused.
    const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is a's edge i crossed with b's edge j. It is perpendicular to both, so those two
      // extents add nothing and only the other two of each box count.
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(along) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace engine
