/*
 * Turns a list of points into quads that face the eye, and caches both those quads and a bounding
 * sphere. The point setters mark the caches stale only when a value really differs; Quads and
 * WorldSphere rebuild on demand. The public width, colour and flag fields can change without any
 * call, so Quads finds such changes by comparing a fresh Look with the one it last built from.
 * These const methods write mutable members, so one line must not be read from two threads at
 * once.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

// Caches are left at their defaults, which are stale, so the copy builds its own quads and sphere
// on first use.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Component(other),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      useWorldSpace(other.useWorldSpace),
      loop(other.loop),
      material(other.material),
      positions_(other.positions_) {}

// Setting the points a line already has changes nothing: a ferry shows what is left of its
// route every frame, and its quads are made again only when a point is really passed.
void LineRenderer::SetPositionCount(int count) {
  // A negative count is taken as 0.
  const size_t size = static_cast<size_t>(count < 0 ? 0 : count);
  if (size == positions_.size()) return;
  positions_.resize(size);
  pointsChanged_ = sphere_.stale = true;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  if (positions_[index] == position) return;
  positions_[index] = position;
  pointsChanged_ = sphere_.stale = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vector3::zero();
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  // The list never grows here: with 3 points held and 5 given, the first 3 are written and the
  // rest ignored.
  const size_t count = std::min(positions.size(), positions_.size());
  const auto end = positions.begin() + static_cast<long>(count);
  if (std::equal(positions.begin(), end, positions_.begin())) return;
  std::copy(positions.begin(), end, positions_.begin());
  pointsChanged_ = sphere_.stale = true;
}

int LineRenderer::GetPositions(std::vector<Vector3>& out) const {
  out = positions_;
  return positionCount();
}

void LineRenderer::OnEnable() {
  gameObject()->world().Service<Renderer>().Add(this);
}

void LineRenderer::OnDisable() {
  gameObject()->world().Service<Renderer>().Remove(this);
}

LineRenderer::Look LineRenderer::CurrentLook(Vector3 eye) const {
  Look look;
  look.eye = eye;
  look.startWidth = startWidth;
  look.endWidth = endWidth;
  look.startColor = startColor;
  look.endColor = endColor;
  // The colour is taken by value, so a change made to a shared material shows up as a different
  // Look.
  look.tint = material ? material->color() : Color::white();
  look.useWorldSpace = useWorldSpace;
  look.loop = loop;
  // World points do not depend on the transform, so a constant 0 keeps a moving object from
  // forcing a rebuild.
  look.placement = useWorldSpace ? 0 : transform()->version();
  return look;
}

const std::vector<QuadVertex>& LineRenderer::Quads(Vector3 eye) const {
  const Look look = CurrentLook(eye);
  if (pointsChanged_ || !(look == built_)) {
    quads_.clear();
    AppendQuads(eye, quads_);
    built_ = look;
    pointsChanged_ = false;
  }
  return quads_;
}

void LineRenderer::WorldSphere(Vector3& center, float& radius) const {
  const std::uint64_t placement = useWorldSpace ? 0 : transform()->version();
  if (sphere_.stale || sphere_.useWorldSpace != useWorldSpace || sphere_.placement != placement) {
    // Starting from the first point, not the origin, keeps a distant line's box from stretching
    // back to the origin.
    Vector3 low = positions_.empty() ? Vector3::zero() : positions_.front();
    Vector3 high = low;
    for (const Vector3& p : positions_) {
      low = Vector3::Min(low, p);
      high = Vector3::Max(high, p);
    }
    Vector3 middle = (low + high) * 0.5f;
    // Half the box's diagonal reaches its corners: points (0,0,0) and (6,8,0) give middle (3,4,0)
    // and reach 5.
    float reach = ((high - low) * 0.5f).magnitude();
    if (!useWorldSpace) {
      // Placed by the object: its longest axis stretches the sphere the most.
      const Matrix4x4& model = transform()->localToWorldMatrix();
      middle = model.MultiplyPoint3x4(middle);
      reach *= model.largestAxisScale();
    }
    sphere_ = PointSphere{middle, reach, useWorldSpace, placement, false};
  }
  center = sphere_.center;
  // Half the larger width is added outside the cached part, so a width change needs no new pass
  // over the points.
  radius = sphere_.radius + std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
}

int LineRenderer::AppendQuads(Vector3 eye, std::vector<QuadVertex>& out) const {
  world_.clear();
  if (useWorldSpace) {
    world_.insert(world_.end(), positions_.begin(), positions_.end());
  } else {
    const Matrix4x4 model = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_) world_.push_back(model.MultiplyPoint3x4(p));
  }
  // The first point is repeated to close the ring. Two points are left open, since closing them
  // would only retrace the same segment.
  if (loop && world_.size() > 2) world_.push_back(world_.front());
  const int count = static_cast<int>(world_.size());
  if (count < 2) return 0;
  float total = 0;
  for (int i = 1; i < count; ++i) total += Vector3::Distance(world_[i - 1], world_[i]);
  const Color tint = material ? material->color() : Color::white();
  // Each point's half-width offset, across its direction of travel and the view.
  auto side = [&](int i, float along) {
    // The direction runs from the previous point to the next, so a bend gets one averaged side.
    // Clamping the indices makes the two ends use their single neighbouring segment.
    const Vector3 tangent = world_[std::min(i + 1, count - 1)] - world_[std::max(i - 1, 0)];
    const Vector3 across = Vector3::Cross(tangent, eye - world_[i]).normalized();
    return across * (Mathf::LerpUnclamped(startWidth, endWidth, along) * 0.5f);
  };
  float walked = 0;
  Vector3 previousSide = side(0, 0);
  for (int i = 1; i < count; ++i) {
    // Blending follows distance, not point number: segments of length 1 and 3 give t values 0,
    // 0.25 and 1. When all points coincide the total is 0, and fixed values avoid dividing by it.
    const float t0 = total > 0 ? walked / total : 0;
    walked += Vector3::Distance(world_[i - 1], world_[i]);
    const float t1 = total > 0 ? walked / total : 1;
    const Vector3 nextSide = side(i, t1);
    const Color c0 = Color::LerpUnclamped(startColor, endColor, t0) * tint;
    const Color c1 = Color::LerpUnclamped(startColor, endColor, t1) * tint;
    // The four corners go round the quad's edge, with v 0 on the minus side and 1 on the plus
    // side. Reusing previousSide makes neighbouring quads share an edge, so bends show no gap.
    out.push_back(QuadBuilder::Vertex(world_[i - 1] - previousSide, t0, 0, c0));
    out.push_back(QuadBuilder::Vertex(world_[i - 1] + previousSide, t0, 1, c0));
    out.push_back(QuadBuilder::Vertex(world_[i] + nextSide, t1, 1, c1));
    out.push_back(QuadBuilder::Vertex(world_[i] - nextSide, t1, 0, c1));
    previousSide = nextSide;
  }
  return count - 1;
}

}  // namespace engine
